#pragma once
// Why the hosted network's WLAN service did not start the network, where no other start outcome says
// it: the service's own reason and Win32 error, kept so that the warning can name them.
#include <cstdint>

#include "platform/wlan_hosted_network_service.h"

namespace qlx::network {

enum class WlanRefusalKind {
  GroupPolicy,         // a group policy does not allow a hosted network on this PC
  ServiceUnreachable,  // the call never reached the WLAN service (no library, no function, no handle)
  Refused,             // the service refused for the reason it gave
};

struct WlanRefusal {
  WlanRefusalKind kind = WlanRefusalKind::Refused;
  platform::HostedNetworkReason reason = platform::HostedNetworkReason::Unspecified;
  std::uint32_t error = 0;  // the Win32 error of the refused call; 0 when the system gave none

  bool operator==(const WlanRefusal&) const = default;
};

}  // namespace qlx::network
