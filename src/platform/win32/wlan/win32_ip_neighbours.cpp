#include "platform/win32/wlan/win32_ip_neighbours.h"

// clang-format off
#include <winsock2.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>
// clang-format on

#include <cstring>
#include <string>
#include <vector>

namespace qlx::platform::win32::wlan {
namespace {

std::string DottedText(const IN_ADDR& address) {
  const auto& b = address.S_un.S_un_b;
  return std::to_string(b.s_b1) + '.' + std::to_string(b.s_b2) + '.' + std::to_string(b.s_b3) + '.' +
         std::to_string(b.s_b4);
}

// Every IPv4 adapter with its unicast addresses. The table can grow between asking for its size and
// reading it, so the read is tried again a few times with the size the system asked for last.
struct AdapterTable {
  ULONG error = ERROR_SUCCESS;
  std::vector<unsigned char> buffer;

  const IP_ADAPTER_ADDRESSES* First() const {
    return error == ERROR_SUCCESS && !buffer.empty() ? reinterpret_cast<const IP_ADAPTER_ADDRESSES*>(buffer.data())
                                                     : nullptr;
  }
};

AdapterTable ReadAdapters() {
  constexpr ULONG kFlags = GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER;
  AdapterTable table;
  ULONG size = 16 * 1024;
  for (int attempt = 0; attempt < 4; ++attempt) {
    table.buffer.assign(size, 0);
    table.error = GetAdaptersAddresses(AF_INET, kFlags, nullptr,
                                       reinterpret_cast<IP_ADAPTER_ADDRESSES*>(table.buffer.data()), &size);
    if (table.error != ERROR_BUFFER_OVERFLOW) break;
  }
  // No adapter at all is an answer too.
  if (table.error == ERROR_NO_DATA) {
    table.buffer.clear();
    table.error = ERROR_SUCCESS;
  }
  return table;
}

// The entries the system holds for use: reachable now, set by hand, or reachable a while ago.
bool Usable(const MIB_IPNET_ROW2& row) {
  return row.State == NlnsReachable || row.State == NlnsPermanent || row.State == NlnsStale;
}

}  // namespace

AdapterIpv4Reading Win32IpNeighbours::AdapterIpv4(std::string_view adapterGuid) {
  AdapterIpv4Reading reading;
  const AdapterTable table = ReadAdapters();
  if (table.error != ERROR_SUCCESS) {
    reading.error = table.error;
    return reading;
  }
  const std::string wanted(adapterGuid);
  reading.end = IpReadingEnd::AdapterMissing;
  for (const IP_ADAPTER_ADDRESSES* adapter = table.First(); adapter; adapter = adapter->Next) {
    // Windows writes the name uppercase, but does not promise to.
    if (!adapter->AdapterName || _stricmp(adapter->AdapterName, wanted.c_str()) != 0) continue;
    reading.end = IpReadingEnd::Read;
    for (const IP_ADAPTER_UNICAST_ADDRESS* unicast = adapter->FirstUnicastAddress; unicast;
         unicast = unicast->Next) {
      const SOCKADDR* address = unicast->Address.lpSockaddr;
      if (!address || address->sa_family != AF_INET) continue;
      const auto* ipv4 = reinterpret_cast<const SOCKADDR_IN*>(address);
      reading.addresses.push_back(Ipv4Prefix{DottedText(ipv4->sin_addr), unicast->OnLinkPrefixLength});
    }
    break;
  }
  return reading;
}

Ipv4NeighboursReading Win32IpNeighbours::NeighboursWith(const std::set<MacAddress>& macs) {
  Ipv4NeighboursReading reading;
  PMIB_IPNET_TABLE2 table = nullptr;
  const DWORD error = GetIpNetTable2(AF_INET, &table);
  // An empty table is an answer too.
  if (error == ERROR_NOT_FOUND) {
    reading.end = IpReadingEnd::Read;
    return reading;
  }
  if (error != NO_ERROR) {
    reading.error = error;
    return reading;
  }
  reading.end = IpReadingEnd::Read;
  for (ULONG i = 0; table && i < table->NumEntries; ++i) {
    const MIB_IPNET_ROW2& row = table->Table[i];
    if (!Usable(row) || row.Address.si_family != AF_INET || row.PhysicalAddressLength != 6) continue;
    MacAddress mac;
    std::memcpy(mac.bytes.data(), row.PhysicalAddress, mac.bytes.size());
    if (macs.contains(mac)) reading.neighbours.push_back(Ipv4Neighbour{mac, DottedText(row.Address.Ipv4.sin_addr)});
  }
  if (table) FreeMibTable(table);
  return reading;
}

}  // namespace qlx::platform::win32::wlan
