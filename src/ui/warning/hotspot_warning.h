#pragma once
// The warning window's message for each refusal of Windows' Mobile hotspot.
#include "network/tethering/hotspot_refusal.h"
#include "texts/warning_messages.h"

namespace qlx::ui {

WarningKind WarningKindOf(network::HotspotRefusal refusal);

}  // namespace qlx::ui
