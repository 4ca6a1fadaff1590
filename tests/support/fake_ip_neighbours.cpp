/*
 * Answers adapter and neighbour readings from tables the test fills, logging each call before
 * anything else; a pending forced error is consumed by whichever reading comes next, which then
 * carries only that error.
 */
#include "support/fake_ip_neighbours.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace qlx::testing {
namespace {

// Adapter GUIDs are compared as IP Helper's are: ignoring case.
std::string Uppercase(std::string_view text) {
  // Only the requested GUID is uppercased, so keys in `adapters` must already be uppercase to
  // match.
  std::string upper(text);
  std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

}  // namespace

platform::AdapterIpv4Reading FakeIpNeighbours::AdapterIpv4(std::string_view adapterGuid) {
  calls.push_back("adapter " + std::string(adapterGuid));
  platform::AdapterIpv4Reading reading;
  // std::exchange clears the error as it reads it, so it fails exactly one reading.
  if (const auto error = std::exchange(nextError, std::nullopt)) {
    reading.error = *error;
    return reading;
  }
  const auto adapter = adapters.find(Uppercase(adapterGuid));
  if (adapter == adapters.end()) {
    reading.end = platform::IpReadingEnd::AdapterMissing;
    return reading;
  }
  reading.end = platform::IpReadingEnd::Read;
  reading.addresses = adapter->second;
  return reading;
}

platform::Ipv4NeighboursReading FakeIpNeighbours::NeighboursWith(const std::set<platform::MacAddress>& macs) {
  calls.push_back("neighbours " + std::to_string(macs.size()));
  platform::Ipv4NeighboursReading reading;
  if (const auto error = std::exchange(nextError, std::nullopt)) {
    reading.error = *error;
    return reading;
  }
  reading.end = platform::IpReadingEnd::Read;
  for (const platform::Ipv4Neighbour& neighbour : neighbours) {
    // Neighbours come back in table order, filtered by MAC; an empty set gives an empty list that
    // still ends Read.
    if (macs.contains(neighbour.mac)) reading.neighbours.push_back(neighbour);
  }
  return reading;
}

}  // namespace qlx::testing
