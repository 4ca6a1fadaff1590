/*
 * Turns two snapshots of the hosted network into WLAN notifications. A snapshot's peers are empty
 * unless the network is active, so peers appear and vanish with the network's state as well as
 * with clients joining and leaving.
 */
#include "wlan_changes.h"

#include <algorithm>

namespace qlx::hostsim::wlan {

namespace {

bool Has(const std::vector<std::string>& peers, const std::string& peer) {
  return std::find(peers.begin(), peers.end(), peer) != peers.end();
}

// A network that becomes unavailable lost its interface; one that leaves unavailable got it back.
Reason StateChangeReason(NetworkState from, NetworkState to) {
  // The Unavailable case is checked first, so a move between Unavailable and any other state
  // always reports the interface, never Success.
  if (to == NetworkState::Unavailable) return Reason::InterfaceUnavailable;
  if (from == NetworkState::Unavailable) return Reason::InterfaceAvailable;
  return Reason::Success;
}

}  // namespace

Snapshot SnapshotOf(const HostState& state) { return Snapshot{StateOf(state), Peers(state)}; }

std::vector<Change> ChangesBetween(const Snapshot& before, const Snapshot& after) {
  std::vector<Change> changes;
  // Departures are listed first and arrivals last. For example, stopping with two peers gives two
  // PeerDeparted changes, then Active to Idle; starting gives Idle to Active, then the arrivals.
  for (const std::string& peer : before.peers) {
    if (!Has(after.peers, peer)) {
      changes.push_back(Change{Change::Kind::PeerDeparted, {}, {}, peer, static_cast<std::uint32_t>(Reason::PeerDeparted)});
    }
  }
  if (before.state != after.state) {
    changes.push_back(Change{Change::Kind::State, before.state, after.state, {},
                             static_cast<std::uint32_t>(StateChangeReason(before.state, after.state))});
  }
  for (const std::string& peer : after.peers) {
    if (!Has(before.peers, peer)) {
      changes.push_back(Change{Change::Kind::PeerArrived, {}, {}, peer, static_cast<std::uint32_t>(Reason::PeerArrived)});
    }
  }
  return changes;
}

}  // namespace qlx::hostsim::wlan
