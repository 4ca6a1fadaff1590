#include "network/tethering/hotspot_refusal.h"

namespace qlx::network {
namespace {

// TetheringOperationStatus.
enum : std::uint32_t {
  kSuccess = 0,
  kWiFiDeviceOff = 3,
  kEntitlementCheckTimeout = 4,
  kEntitlementCheckFailure = 5,
  kOperationInProgress = 6,
  kNetworkLimitedConnectivity = 8,
};

// TetheringCapability.
enum : std::uint32_t {
  kEnabled = 0,
  kDisabledByGroupPolicy = 1,
  kDisabledByHardwareLimitation = 2,
  kDisabledBySku = 4,
};

}  // namespace

std::optional<HotspotRefusal> RefusalOfOperationStatus(std::uint32_t status) {
  switch (status) {
    case kSuccess:
      return std::nullopt;
    case kWiFiDeviceOff:
      return HotspotRefusal::WiFiOff;
    case kEntitlementCheckTimeout:
      return HotspotRefusal::EntitlementCheckTimedOut;
    case kEntitlementCheckFailure:
      return HotspotRefusal::EntitlementCheckFailed;
    case kOperationInProgress:
      return HotspotRefusal::OperationInProgress;
    case kNetworkLimitedConnectivity:
      return HotspotRefusal::LimitedInternet;
    default:
      // Unknown, a mobile broadband or Bluetooth device switched off (neither is what the program
      // shares), and whatever a later Windows adds.
      return HotspotRefusal::Failed;
  }
}

std::optional<HotspotRefusal> RefusalOfCapability(std::uint32_t capability) {
  switch (capability) {
    case kEnabled:
      return std::nullopt;
    case kDisabledByGroupPolicy:
      return HotspotRefusal::DisabledByGroupPolicy;
    case kDisabledByHardwareLimitation:
      return HotspotRefusal::DisabledByHardware;
    case kDisabledBySku:
      return HotspotRefusal::DisabledByEdition;
    default:
      // Disabled by the operator, for want of an app, by a system capability, for an unknown cause,
      // and whatever a later Windows adds.
      return HotspotRefusal::DisabledUnknownCause;
  }
}

}  // namespace qlx::network
