#pragma once
// The warning window shows one of its messages. The start's three first messages are also asked for
// by a fixed key, matched exactly (whole text, case-sensitive); any other text has no message and
// shows nothing.
#include <optional>
#include <string_view>

#include "texts/language.h"

namespace qlx::ui {

enum class WarningKind {
  AlreadyRunning,
  NeedsAdministrator,
  AdapterOff,
  DriverUnsupported,  // the driver has no hosted network
  // Internet sharing could not be set as chosen; the network is not touched.
  SharingUnavailable,            // the system has no usable sharing manager
  SharingNoRights,               // administrator rights needed
  SharingConnectionNotFound,     // the chosen connection is unknown to the sharing manager
  SharingHostedAdapterNotFound,  // the hosted network's adapter is not running or unknown to it
  SharingFailed,                 // any other refusal
  // Windows' Mobile hotspot refused; the hotspot is left as it was.
  HotspotNoInternetConnection,
  HotspotLimitedInternet,
  HotspotWiFiOff,
  HotspotEntitlementCheckFailed,
  HotspotEntitlementCheckTimedOut,
  HotspotOperationInProgress,
  HotspotDisabledByGroupPolicy,
  HotspotDisabledByHardware,
  HotspotDisabledByEdition,
  HotspotDisabledUnknownCause,
  HotspotTimedOut,
  HotspotFailed,
};

// The keys callers pass.
inline constexpr std::string_view kWarningAlreadyRunning = "It was run";
inline constexpr std::string_view kWarningNeedsAdministrator = "Run as Administrator !";
inline constexpr std::string_view kWarningAdapterOff = "Wi-Fi adapter no active";

std::optional<WarningKind> WarningKindOf(std::string_view key);

struct WarningLines {
  LanguageText first;
  LanguageText second;  // empty in both languages for the one-line messages
};

WarningLines WarningLinesOf(WarningKind kind);

}  // namespace qlx::ui
