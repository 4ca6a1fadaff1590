/*
 * Maps each Mobile hotspot refusal to the warning kind of the same name, so the warning window can
 * show its message. The final return gives the general failure warning for a value that no case
 * names.
 */
#include "ui/warning/hotspot_warning.h"

namespace qlx::ui {

WarningKind WarningKindOf(network::HotspotRefusal refusal) {
  using network::HotspotRefusal;
  switch (refusal) {
    case HotspotRefusal::NoInternetConnection:
      return WarningKind::HotspotNoInternetConnection;
    case HotspotRefusal::LimitedInternet:
      return WarningKind::HotspotLimitedInternet;
    case HotspotRefusal::WiFiOff:
      return WarningKind::HotspotWiFiOff;
    case HotspotRefusal::EntitlementCheckFailed:
      return WarningKind::HotspotEntitlementCheckFailed;
    case HotspotRefusal::EntitlementCheckTimedOut:
      return WarningKind::HotspotEntitlementCheckTimedOut;
    case HotspotRefusal::OperationInProgress:
      return WarningKind::HotspotOperationInProgress;
    case HotspotRefusal::DisabledByGroupPolicy:
      return WarningKind::HotspotDisabledByGroupPolicy;
    case HotspotRefusal::DisabledByHardware:
      return WarningKind::HotspotDisabledByHardware;
    case HotspotRefusal::DisabledByEdition:
      return WarningKind::HotspotDisabledByEdition;
    case HotspotRefusal::DisabledUnknownCause:
      return WarningKind::HotspotDisabledUnknownCause;
    case HotspotRefusal::TimedOut:
      return WarningKind::HotspotTimedOut;
    case HotspotRefusal::Failed:
      return WarningKind::HotspotFailed;
  }
  // Reached only for a refusal value outside the listed enumerators, for instance one cast from a
  // number; it reads as a plain failure.
  return WarningKind::HotspotFailed;
}

}  // namespace qlx::ui
