#pragma once
// The access point as the windows see it, whichever engine runs it: the hosted network through the
// console or through the WLAN API, or Windows' Mobile hotspot. Each engine answers the same questions
// (is it configured, does it run, who is connected) and runs the same operations with typed outcomes;
// the windows never learn which one they talk to, but for the side panel's line that names it.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "network/engine_choice.h"
#include "network/tethering/hotspot_refusal.h"
#include "network/wlan/wlan_refusal.h"

namespace qlx::network {

// Whether the network has a name the program can start.
enum class Configuration {
  Unknown,        // no answer yet: the check is tried again at the next evaluation
  NotConfigured,  // the system has no hosted-network name
  Configured,
};

// What one status evaluation found.
struct NetworkStatus {
  bool running = false;
  bool internet = false;
};

enum class StartOutcome {
  NotConfigured,      // refused: the network has no name yet
  AlreadyRunning,     // nothing run: the evaluation found it running
  NoRights,           // the system refused: administrator rights needed
  AdapterOff,         // the system refused: the wireless adapter is off
  DriverUnsupported,  // the system refused, and the driver says it has no hosted network
  Started,            // it runs now
  NotStarted,         // any other answer (the WLAN engine may say why); the network stays stopped
  HotspotRefused,     // the Mobile hotspot refused, and said why
};

struct StartResult {
  StartOutcome outcome = StartOutcome::NotStarted;
  std::optional<HotspotRefusal> refusal;  // why, for HotspotRefused
  // Why, for NotStarted on the hosted network's WLAN engine, when the service gave a reason that no
  // other outcome stands for.
  std::optional<WlanRefusal> wlanRefusal;

  StartResult(StartOutcome what) : outcome(what) {}  // NOLINT: an outcome is a result without a reason
  StartResult(HotspotRefusal why) : outcome(StartOutcome::HotspotRefused), refusal(why) {}  // NOLINT: likewise
  StartResult(WlanRefusal why) : outcome(StartOutcome::NotStarted), wlanRefusal(why) {}  // NOLINT: likewise
  bool operator==(const StartResult&) const = default;
};

enum class ConfigureOutcome {
  Configured,
  NoRights,
  Failed,  // any other answer, or a name or key that cannot travel through a command line
  HotspotRefused,
};

struct ConfigureResult {
  ConfigureOutcome outcome = ConfigureOutcome::Failed;
  std::optional<HotspotRefusal> refusal;  // why, for HotspotRefused

  ConfigureResult(ConfigureOutcome what) : outcome(what) {}  // NOLINT: an outcome is a result without a reason
  ConfigureResult(HotspotRefusal why) : outcome(ConfigureOutcome::HotspotRefused), refusal(why) {}  // NOLINT
  bool operator==(const ConfigureResult&) const = default;
};

enum class RestartOutcome {
  Restarted,      // both commands completed with the system's success answer
  NoRights,       // the disable answer names no known interface: Windows says so without the rights
  DisableFailed,  // switching off did not complete or was answered with anything but success
  EnableFailed,   // the adapter went off, but switching it on again did not succeed
  BadName,        // the name cannot travel through a command line; nothing was run
};

// The name and key the system has for the network, as the settings dialog edits them.
struct NetworkProfile {
  std::string name;                // without the program's name prefix
  std::optional<std::string> key;  // nothing when the system does not show it

  bool operator==(const NetworkProfile&) const = default;
};

// The wireless adapters for the side panel's list.
struct AdapterList {
  std::vector<std::string> names;  // in the system's order, at most two
  int widestName = 0;              // characters of the longest name
};

// The IPv4 address found for each client, by its hardware address ("aa:bb:cc:dd:ee:ff"); a client
// without one has no entry.
using ClientAddresses = std::map<std::string, std::string>;

// Whether the access point runs and how many clients it has, from one question to the system.
struct ClientCountReading {
  bool answered = false;      // the system answered: a command that could not start or hung did not
  bool running = false;
  std::optional<int> clients;  // nothing when the answer carries no readable count
};

class AccessPoint {
 public:
  virtual ~AccessPoint() = default;

  virtual Engine Kind() const = 0;

  // The start-up evaluation. With `checkName` the configuration is asked afresh; without it the
  // network counts as configured, as the program configured it on an earlier run.
  virtual NetworkStatus StartUp(bool checkName) = 0;
  // Ends the start-up pass: an answer kept for it is dropped.
  virtual void EndStartUp() = 0;
  // Reads the state and the Internet check. A configuration still unknown is read with it.
  virtual NetworkStatus Evaluate() = 0;

  virtual Configuration GetConfiguration() const = 0;
  bool IsConfigured() const { return GetConfiguration() == Configuration::Configured; }
  // What the last evaluation found; nothing before the first.
  virtual std::optional<bool> IsRunning() const = 0;
  virtual bool HasInternet() const = 0;

  // Evaluates first; starts only a configured network that is not running.
  virtual StartResult Start() = 0;
  // Asks the system to stop it; the evaluation that follows tells whether it did. Nothing, or why the
  // system refused where it says.
  virtual std::optional<HotspotRefusal> Stop() = 0;

  // Gives the network the name (with the program's prefix) and key. The key is never stored.
  virtual ConfigureResult Configure(std::string_view name, std::string_view key) = 0;
  // The name and key the system has; nothing when it has no name.
  virtual std::optional<NetworkProfile> ReadProfile() = 0;

  // The hardware addresses of the connected clients, in the system's order (the newest last); nothing
  // when the system gave no complete answer (the list then stays as it is).
  virtual std::optional<std::vector<std::string>> ClientMacs() = 0;

  // The clients' IPv4 addresses, for the hardware addresses ClientMacs gave. Where a client has
  // several, the first inside the hosted subnet (`hostedPrefix`, as WirelessPrefix gives it) wins,
  // otherwise the last found. Asked once per answered pass of the device monitor.
  virtual ClientAddresses ClientIpv4Addresses(const std::vector<std::string>& macs, std::string_view hostedPrefix) = 0;

  // Sleep mode's question at each tick.
  virtual ClientCountReading CountClients() = 0;

  // The access point's address prefix ("192.168.137."), or "0.0.0.0" when none is found.
  virtual std::string WirelessPrefix() = 0;
  // The wireless adapters. During start-up the answer also serves the first prefix question.
  virtual AdapterList Adapters(bool startUp = false) = 0;
  // Switches the adapter off, waits a moment, and on again.
  virtual RestartOutcome RestartAdapter(std::string_view adapterName) = 0;
};

}  // namespace qlx::network
