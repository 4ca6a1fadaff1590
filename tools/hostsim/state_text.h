#pragma once
// The state file's text: one "name: value" line per setting and one line per adapter, client, ARP
// entry, fault and recorded run, UTF-8, meant to be read and edited by hand.
#include <optional>
#include <string>
#include <string_view>

#include "host_state.h"

namespace qlx::hostsim {

std::string FormatState(const HostState& state);

// The state the text describes; nullopt, with the reason (and the line number) in *error, when a
// line cannot be read, so that a damaged file is reported instead of silently replaced.
std::optional<HostState> ParseState(std::string_view text, std::string* error);

// The lines of the state's text whose names start with `prefix` ("hotspot-", "wlan-"), for the
// control command's "show" of one part.
std::string StateLinesStartingWith(const HostState& state, std::string_view prefix);

}  // namespace qlx::hostsim
