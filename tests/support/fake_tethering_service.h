#pragma once
// Windows' Mobile hotspot for native tests: a hotspot that behaves as the system's does (a start turns
// it on, a stop off, a configuration changes its name and key), with answers a test can force, and a
// record of the calls. By default the system has no tethering API, as a PC before Windows 10.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/tethering_service.h"

namespace qlx::testing {

class FakeTetheringService final : public platform::TetheringService {
 public:
  bool Available() override { return present; }
  platform::TetheringReading Read() override;
  platform::HotspotSettingsReading ReadSettings() override;
  platform::TetheringOperation Configure(const platform::HotspotSettings& settings) override;
  platform::TetheringOperation Start() override;
  platform::TetheringOperation Stop() override;
  std::optional<bool> NoClientsTimeoutEnabled() override;
  bool SetNoClientsTimeout(bool enabled) override;

  // The system.
  bool present = false;
  bool internetProfile = true;
  std::uint32_t capability = 0;  // TetheringCapability; 0 shares
  std::optional<bool> noClientsTimeout = true;  // nothing: a system without the switch
  // The hotspot.
  platform::HotspotState state = platform::HotspotState::Off;
  platform::HotspotSettings settings{"DESKTOP-7Q2 4711", "w8p3k9x2"};
  std::vector<platform::TetheringClient> clients;
  // Forced answers, each for the next such operation only: how it ends and, for start and stop, the
  // status the system gives.
  struct Forced {
    std::optional<platform::TetheringCallEnd> end;
    std::optional<std::uint32_t> status;
  };
  Forced nextStart;
  Forced nextStop;
  Forced nextConfigure;
  // Every call made, by name ("read", "settings", "configure", "start", "stop", "timeout?",
  // "timeout on", "timeout off").
  std::vector<std::string> calls;

 private:
  // How a call that needs the shared connection ends before it reaches the hotspot.
  platform::TetheringCallEnd Reach();
  platform::TetheringOperation Operation(Forced& forced, platform::HotspotState after);
};

}  // namespace qlx::testing
