#pragma once
// IP Helper's tables for native tests: adapters by GUID with their IPv4 addresses, and a neighbour
// table, both settable; a forced error fails the next reading of either.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ip_neighbours.h"
#include "support/fake_wlan_hosted_network_service.h"

namespace qlx::testing {

class FakeIpNeighbours final : public platform::IpNeighbours {
 public:
  platform::AdapterIpv4Reading AdapterIpv4(std::string_view adapterGuid) override;
  platform::Ipv4NeighboursReading NeighboursWith(const std::set<platform::MacAddress>& macs) override;

  // The adapters by GUID, braced and uppercase as the system names them; by default the fake hosted
  // network's, with the address Windows' connection sharing gives it.
  std::map<std::string, std::vector<platform::Ipv4Prefix>> adapters{{kFakeHostedAdapterGuid, {{"192.168.137.1", 24}}}};
  // Every usable IPv4 entry of the neighbour table.
  std::vector<platform::Ipv4Neighbour> neighbours;
  std::optional<std::uint32_t> nextError;  // a Win32 error for the next reading
  std::vector<std::string> calls;  // "adapter <guid>", "neighbours <count>"
};

}  // namespace qlx::testing
