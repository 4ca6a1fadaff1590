#pragma once
// The hosted network's raw answers turned into the portable readings: the status with its peer list,
// and the notifications. Apart from the calls so that a test can hand them a buffer of its own:
// Wine's WLAN library never answers a status nor sends a notification.
#include <optional>

#include "platform/wlan_hosted_network_service.h"
#include "platform/win32/wlan/hosted_network_abi.h"

namespace qlx::platform::win32::wlan {

MacAddress MacFrom(const DOT11_MAC_ADDRESS& bytes);

// A state this program does not know is one it cannot use: Unavailable.
HostedNetworkState StateFrom(WLAN_HOSTED_NETWORK_STATE state);

// The status as the system wrote it, with its dwNumberOfPeers entries after the fixed part. The
// adapter and BSSID are read unless the network is unavailable, the peers only while it is active.
HostedNetworkStatus StatusFrom(const WLAN_HOSTED_NETWORK_STATUS& status);

// A hosted network's state change or peer change; nothing for any other notification (another
// source, a radio change, data shorter than its structure).
std::optional<HostedNetworkNotification> NotificationFrom(const WLAN_NOTIFICATION_DATA& notification);

}  // namespace qlx::platform::win32::wlan
