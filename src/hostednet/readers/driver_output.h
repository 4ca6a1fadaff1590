#pragma once
// Reader of `netsh wlan show drivers`: whether the wireless driver can run a hosted network at all.
// Russian and English output are both recognised.
#include <string_view>

namespace qlx::hostednet {

enum class HostedNetworkSupport {
  Supported,     // at least one adapter's driver says yes
  NotSupported,  // every adapter the output lists says no
  Unknown,       // no support line at all (no wireless adapter, the service stopped, other output)
};

HostedNetworkSupport ReadHostedNetworkSupport(std::string_view driversBytes);

}  // namespace qlx::hostednet
