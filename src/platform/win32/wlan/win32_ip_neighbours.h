#pragma once
// The IPv4 side of the hosted network through IP Helper: an adapter's addresses from
// GetAdaptersAddresses, the neighbours from GetIpNetTable2. Both answer from the system's tables at
// once; nothing here waits on the network.
#include "platform/ip_neighbours.h"

namespace qlx::platform::win32::wlan {

class Win32IpNeighbours final : public IpNeighbours {
 public:
  AdapterIpv4Reading AdapterIpv4(std::string_view adapterGuid) override;
  Ipv4NeighboursReading NeighboursWith(const std::set<MacAddress>& macs) override;
};

}  // namespace qlx::platform::win32::wlan
