#pragma once
// "hostsim wlan ...": the simulated WLAN service's own settings (see README.md).
#include <string>
#include <vector>

#include "host_state.h"

namespace qlx::hostsim {

// Runs "wlan open|next|guid|show ..." (args[0] is "wlan") on the state; text to print goes to *out.
// False with the usage problem in *error when the arguments are wrong.
bool RunWlanCommand(HostState& state, const std::vector<std::string>& args, std::string* out, std::string* error);

// The usage lines of the wlan command, for "hostsim --help".
extern const char kWlanUsage[];

}  // namespace qlx::hostsim
