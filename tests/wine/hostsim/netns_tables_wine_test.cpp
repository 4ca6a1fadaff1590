// Wine's IP Helper in a session with a network namespace of its own (QLX_WINE_NETNS=1): the hosted
// adapter's address shows under the GUID the simulated wlanapi.dll gives as IPDeviceID, and clients
// that hostsim adds show in the neighbour table with their hardware address, as the program will
// look them up.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>
#include <netioapi.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "host_state.h"
#include "hostsim_wine_fixture.h"

namespace qlx::hostsim::testing {
namespace {

struct HostedAdapter {
  std::string name;  // the braced GUID
  NET_IFINDEX index = 0;
  NET_LUID luid{};
};

// The adapter carrying 192.168.137.1, as GetAdaptersAddresses shows it.
std::optional<HostedAdapter> AdapterWithHostedAddress() {
  ULONG size = 16 * 1024;
  std::vector<BYTE> buffer(size);
  auto* first = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data());
  ULONG result = GetAdaptersAddresses(AF_INET, 0, nullptr, first, &size);
  if (result == ERROR_BUFFER_OVERFLOW) {
    buffer.resize(size);
    first = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data());
    result = GetAdaptersAddresses(AF_INET, 0, nullptr, first, &size);
  }
  EXPECT_EQ(result, static_cast<ULONG>(ERROR_SUCCESS));
  if (result != ERROR_SUCCESS) return std::nullopt;
  for (auto* adapter = first; adapter; adapter = adapter->Next) {
    for (auto* address = adapter->FirstUnicastAddress; address; address = address->Next) {
      const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(address->Address.lpSockaddr);
      char text[INET_ADDRSTRLEN] = "";
      inet_ntop(AF_INET, &ipv4->sin_addr, text, sizeof text);
      if (std::string(text) == "192.168.137.1") return HostedAdapter{adapter->AdapterName, adapter->IfIndex, adapter->Luid};
    }
  }
  return std::nullopt;
}

// The hardware address the neighbour table gives the IPv4 address on the interface, or "" when absent.
std::string NeighbourMac(NET_IFINDEX index, const char* ipv4) {
  MIB_IPNET_TABLE2* table = nullptr;
  EXPECT_EQ(GetIpNetTable2(AF_INET, &table), static_cast<DWORD>(NO_ERROR));
  std::string mac;
  for (ULONG i = 0; table && i < table->NumEntries; ++i) {
    const MIB_IPNET_ROW2& row = table->Table[i];
    char text[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &row.Address.Ipv4.sin_addr, text, sizeof text);
    if (row.InterfaceIndex != index || std::string(text) != ipv4 || row.PhysicalAddressLength != 6) continue;
    char hex[18];
    const UCHAR* m = row.PhysicalAddress;
    std::snprintf(hex, sizeof hex, "%02x:%02x:%02x:%02x:%02x:%02x", m[0], m[1], m[2], m[3], m[4], m[5]);
    mac = hex;
  }
  if (table) FreeMibTable(table);
  return mac;
}

TEST_F(HostsimUnderWine, HostedAdapterHasTheSimulatorsGuidAndItsClientsAreNeighbours) {
  const auto adapter = AdapterWithHostedAddress();
  ASSERT_TRUE(adapter) << "no adapter carries 192.168.137.1: is the session in its network namespace?";
  std::cout << "hosted adapter: " << adapter->name << " (interface " << adapter->index << ")\n";
  EXPECT_EQ(adapter->name, kDefaultHostedAdapterGuid);
  // The program finds the adapter from IPDeviceID through its LUID.
  GUID guid{};
  ASSERT_EQ(CLSIDFromString(platform::win32::Widen(adapter->name).c_str(), &guid), NOERROR);
  NET_LUID luid{};
  ASSERT_EQ(ConvertInterfaceGuidToLuid(&guid, &luid), static_cast<DWORD>(NO_ERROR));
  EXPECT_EQ(luid.Value, adapter->luid.Value);

  ASSERT_EQ(Cmd("hostsim reset --lang en"), 0u);
  EXPECT_EQ(NeighbourMac(adapter->index, "192.168.137.45"), "");
  ASSERT_EQ(Cmd("hostsim client add 00:1a:2b:3c:4d:5e 192.168.137.45 --name phone"), 0u);
  EXPECT_EQ(NeighbourMac(adapter->index, "192.168.137.45"), "00:1a:2b:3c:4d:5e");
  // A client added again with another address moves its entry.
  ASSERT_EQ(Cmd("hostsim client add 00:1a:2b:3c:4d:5e 192.168.137.46"), 0u);
  EXPECT_EQ(NeighbourMac(adapter->index, "192.168.137.45"), "");
  EXPECT_EQ(NeighbourMac(adapter->index, "192.168.137.46"), "00:1a:2b:3c:4d:5e");
  ASSERT_EQ(Cmd("hostsim client remove 00:1a:2b:3c:4d:5e"), 0u);
  EXPECT_EQ(NeighbourMac(adapter->index, "192.168.137.46"), "");
}

}  // namespace
}  // namespace qlx::hostsim::testing
