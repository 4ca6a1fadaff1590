#pragma once
// Why Windows' Mobile hotspot did not do what the program asked: the tethering API's own answers (an
// operation's status, the capability of the connection to share) and what the program found around
// them. Every refusal leaves the hotspot as it was.
#include <cstdint>
#include <optional>

namespace qlx::network {

enum class HotspotRefusal {
  NoInternetConnection,      // the PC has no Internet connection to share
  LimitedInternet,           // the connection to share reaches only a limited network
  WiFiOff,                   // Wi-Fi is switched off
  EntitlementCheckFailed,    // the mobile operator's check refused sharing
  EntitlementCheckTimedOut,  // the operator's check did not answer
  OperationInProgress,       // Windows is switching the hotspot already
  DisabledByGroupPolicy,
  DisabledByHardware,
  DisabledByEdition,         // the edition of Windows has none
  DisabledUnknownCause,      // any other capability that is not "enabled"
  TimedOut,                  // the operation did not finish within its bound
  Failed,                    // any other answer
};

// How long one tethering operation may take, as long as a console command may.
inline constexpr std::uint32_t kHotspotOperationBoundMs = 30000;

// The refusal a finished start, stop or configuration reports (its TetheringOperationStatus);
// nothing for success.
std::optional<HotspotRefusal> RefusalOfOperationStatus(std::uint32_t status);
// The refusal the connection's tethering capability (TetheringCapability) means; nothing when it is
// enabled.
std::optional<HotspotRefusal> RefusalOfCapability(std::uint32_t capability);

}  // namespace qlx::network
