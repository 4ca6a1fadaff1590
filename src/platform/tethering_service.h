#pragma once
// Windows' Mobile hotspot as the system offers it to a desktop program (the WinRT tethering API). Each
// call answers with the system's own values (the hotspot's state, the shared connection's capability,
// an operation's status) or says how it ended without one; what they mean to the user is decided
// above this layer. Calls block their caller for at most their bound.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qlx::platform {

// How a call ended.
enum class TetheringCallEnd {
  Answered,           // the system answered; the values hold its answer
  NotShareable,       // the connection to share may not be shared: `capability` says why
  NoInternetProfile,  // the PC has no Internet connection, so there is nothing to share
  ClassesMissing,     // the system has no tethering API (before Windows 10 1607, or a trimmed one)
  TimedOut,           // the system did not finish within the call's bound
  Failed,             // any other error
};

enum class HotspotState { Unknown, On, Off, InTransition };

struct TetheringClient {
  std::string macAddress;              // as the system gives it
  std::vector<std::string> hostNames;  // the names the device gave, the first one first
};

// The hotspot's name and passphrase.
struct HotspotSettings {
  std::string ssid;
  std::string passphrase;
};

struct TetheringReading {
  TetheringCallEnd end = TetheringCallEnd::Failed;
  std::uint32_t capability = 0;  // TetheringCapability, when not shareable
  HotspotState state = HotspotState::Unknown;
  std::vector<TetheringClient> clients;
};

struct HotspotSettingsReading {
  TetheringCallEnd end = TetheringCallEnd::Failed;
  std::uint32_t capability = 0;
  HotspotSettings settings;
};

// A start, a stop or a configuration.
struct TetheringOperation {
  TetheringCallEnd end = TetheringCallEnd::Failed;
  std::uint32_t capability = 0;
  std::uint32_t status = 0;  // TetheringOperationStatus of an answered start or stop (0: success)
};

class TetheringService {
 public:
  virtual ~TetheringService() = default;
  // Whether the system has the tethering API at all.
  virtual bool Available() = 0;
  // The state and the clients.
  virtual TetheringReading Read() = 0;
  virtual HotspotSettingsReading ReadSettings() = 0;
  virtual TetheringOperation Configure(const HotspotSettings& settings) = 0;
  virtual TetheringOperation Start() = 0;
  virtual TetheringOperation Stop() = 0;
  // Whether the hotspot switches itself off some minutes after the last client left; nothing where
  // the system offers no such setting (before Windows 10 2004).
  virtual std::optional<bool> NoClientsTimeoutEnabled() = 0;
  // Turns it on or off; false when the system refused or has no such setting.
  virtual bool SetNoClientsTimeout(bool enabled) = 0;
};

}  // namespace qlx::platform
