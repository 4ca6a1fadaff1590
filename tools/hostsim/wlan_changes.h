#pragma once
// What changed in the hosted network between two looks at the state, as the WLAN API notifies it:
// the state (unavailable, idle, active) and the peers arriving and departing.
#include <cstdint>
#include <string>
#include <vector>

#include "host_state.h"
#include "wlan_hosted_network.h"

namespace qlx::hostsim::wlan {

struct Snapshot {
  NetworkState state = NetworkState::Unavailable;
  std::vector<std::string> peers;  // MACs, lower case with colons

  bool operator==(const Snapshot&) const = default;
};

Snapshot SnapshotOf(const HostState& state);

struct Change {
  enum class Kind { State, PeerArrived, PeerDeparted };
  Kind kind = Kind::State;
  NetworkState oldState = NetworkState::Unavailable;  // Kind::State
  NetworkState newState = NetworkState::Unavailable;  // Kind::State
  std::string peer;                                   // the peer kinds
  std::uint32_t reason = 0;

  bool operator==(const Change&) const = default;
};

// The notifications for going from `before` to `after`, in the order a listener can follow: peers
// leaving come before a state change that ends the network, peers arriving after one that starts it.
std::vector<Change> ChangesBetween(const Snapshot& before, const Snapshot& after);

}  // namespace qlx::hostsim::wlan
