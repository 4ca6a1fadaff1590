#pragma once
// The clients as permanent neighbour entries of a real interface, so that a Wine session in a
// network namespace of its own sees them through Wine's GetIpNetTable2 (which reads Linux's table).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host_state.h"

namespace qlx::hostsim {

// Where the entries go: HOSTSIM_NEIGHBOURS holds "NAMESPACE DEVICE", set by a Wine session that
// runs in a network namespace (scripts/lib/wine-session.sh).
struct NeighbourTarget {
  std::string netns;
  std::string device;
};

inline constexpr char kNeighbourVariable[] = "HOSTSIM_NEIGHBOURS";

// The target the variable names; nullopt when it is not two names of letters, digits, '-', '_' and
// '.' (they end up on a shell's command line).
std::optional<NeighbourTarget> ParseNeighbourTarget(std::string_view value);

// The ip(8) argument lists (without "ip") that turn the entries of `before`'s clients into those of
// `after`'s: a deletion for each client address gone or changed, then a permanent entry for each new
// one. Clients without an address have no entry.
std::vector<std::vector<std::string>> NeighbourCommands(const HostState& before, const HostState& after,
                                                        const NeighbourTarget& target);

}  // namespace qlx::hostsim
