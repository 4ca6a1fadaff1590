/*
 * Turns the text forms kept in the host state into the WLAN API's binary values: a colon-separated
 * MAC address into a peer state, and a braced GUID string into a GUID. Each parse is
 * all-or-nothing through sscanf's match count.
 */
#include "abi_values.h"

#include <cstdio>

namespace qlx::hostsim::wlan_sim {

abi::PeerState PeerOf(const std::string& mac, DWORD authState) {
  abi::PeerState peer{};
  unsigned bytes[6] = {};
  // Only a full match of all six fields is copied; otherwise the peer keeps a zeroed address but
  // still gets authState.
  if (std::sscanf(mac.c_str(), "%2x:%2x:%2x:%2x:%2x:%2x", &bytes[0], &bytes[1], &bytes[2], &bytes[3], &bytes[4],
                  &bytes[5]) == 6) {
    for (int i = 0; i < 6; ++i) peer.macAddress[i] = static_cast<UCHAR>(bytes[i]);
  }
  peer.authState = authState;
  return peer;
}

GUID GuidOf(const std::string& braced) {
  GUID guid{};
  unsigned long data1 = 0;
  unsigned data2 = 0, data3 = 0, rest[8] = {};
  if (std::sscanf(braced.c_str(), "{%8lx-%4x-%4x-%2x%2x-%2x%2x%2x%2x%2x%2x}", &data1, &data2, &data3, &rest[0],
                  &rest[1], &rest[2], &rest[3], &rest[4], &rest[5], &rest[6], &rest[7]) != 11) {
    // Any partial match returns the zeroed GUID, so no field is left half filled.
    return guid;
  }
  guid.Data1 = data1;
  guid.Data2 = static_cast<unsigned short>(data2);
  guid.Data3 = static_cast<unsigned short>(data3);
  for (int i = 0; i < 8; ++i) guid.Data4[i] = static_cast<unsigned char>(rest[i]);
  return guid;
}

}  // namespace qlx::hostsim::wlan_sim
