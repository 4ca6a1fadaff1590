/*
 * Builds ip neighbour commands from the client lists of two host states, after checking the
 * namespace and device names the commands will carry. Each state is reduced to a set of (address,
 * hardware address) pairs. Pairs found only in the old set become deletions, and pairs found only
 * in the new set become permanent replacements.
 */
#include "neighbour_commands.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

namespace qlx::hostsim {

namespace {

// Accepts up to 64 bytes of ASCII letters, digits, '-', '_' or '.'. The cast to unsigned char
// keeps isalnum defined for bytes above 127.
bool SafeName(std::string_view name) {
  return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
  });
}

// Address and hardware address of each client that has an address.
std::set<std::pair<std::string, std::string>> Entries(const HostState& state) {
  // The set drops duplicate pairs and orders them, so the commands come out sorted by address
  // text.
  std::set<std::pair<std::string, std::string>> entries;
  for (const Client& client : state.clients) {
    if (!client.ipv4.empty()) entries.emplace(client.ipv4, client.mac);
  }
  return entries;
}

}  // namespace

std::optional<NeighbourTarget> ParseNeighbourTarget(std::string_view value) {
  // Only the first blank splits the value: "ns0 eth 1" gives device "eth 1", which SafeName then
  // rejects.
  const size_t blank = value.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  NeighbourTarget target{std::string(value.substr(0, blank)), std::string(value.substr(blank + 1))};
  if (!SafeName(target.netns) || !SafeName(target.device)) return std::nullopt;
  return target;
}

std::vector<std::vector<std::string>> NeighbourCommands(const HostState& before, const HostState& after,
                                                        const NeighbourTarget& target) {
  const auto old = Entries(before);
  const auto fresh = Entries(after);
  std::vector<std::vector<std::string>> commands;
  for (const auto& [ipv4, mac] : old) {
    // A client whose hardware address changed shows up twice: here as a deletion of the old pair,
    // and in the second loop as a replace with the new pair.
    if (!fresh.contains({ipv4, mac})) {
      commands.push_back({"-n", target.netns, "neigh", "del", ipv4, "dev", target.device});
    }
  }
  for (const auto& [ipv4, mac] : fresh) {
    if (!old.contains({ipv4, mac})) {
      commands.push_back(
          {"-n", target.netns, "neigh", "replace", ipv4, "lladdr", mac, "dev", target.device, "nud", "permanent"});
    }
  }
  return commands;
}

}  // namespace qlx::hostsim
