#pragma once
// The IPv4 side of a local network, as the system's IP Helper keeps it: the addresses of one adapter
// (named by its GUID, as the hosted network names its own) and the neighbours the system has resolved
// on any adapter. The hosted network reports its peers by hardware address only; their IPv4 addresses
// come from here.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mac_address.h"

namespace qlx::platform {

enum class IpReadingEnd {
  Read,            // the system answered; the values hold its answer
  AdapterMissing,  // the system answered, but no adapter has that GUID
  Failed,          // the system refused: `error` holds its Win32 error
};

struct Ipv4Prefix {
  std::string address;  // dotted ("192.168.137.1")
  std::uint8_t length = 0;  // the prefix length (24 for 255.255.255.0)
};

struct AdapterIpv4Reading {
  IpReadingEnd end = IpReadingEnd::Failed;
  std::uint32_t error = 0;  // the Win32 error of Failed; 0 otherwise
  std::vector<Ipv4Prefix> addresses;  // unicast, in the system's order
};

struct Ipv4Neighbour {
  MacAddress mac;
  std::string address;  // dotted
};

struct Ipv4NeighboursReading {
  IpReadingEnd end = IpReadingEnd::Failed;
  std::uint32_t error = 0;  // the Win32 error of Failed; 0 otherwise
  std::vector<Ipv4Neighbour> neighbours;
};

class IpNeighbours {
 public:
  virtual ~IpNeighbours() = default;
  // The IPv4 addresses of the adapter whose GUID is `adapterGuid` (braced; case does not matter).
  virtual AdapterIpv4Reading AdapterIpv4(std::string_view adapterGuid) = 0;
  // The IPv4 neighbours with one of these hardware addresses whose entry the system holds for use
  // (reachable, permanent or stale); a device may appear once per adapter and address.
  virtual Ipv4NeighboursReading NeighboursWith(const std::set<MacAddress>& macs) = 0;
};

}  // namespace qlx::platform
