#pragma once
// One function per simulated tool; RunConsoleCommand picks the tool and applies the faults.
#include <string>
#include <vector>

#include "console_command.h"

namespace qlx::hostsim {

using Arguments = std::vector<std::string>;

CommandOutcome RunNetsh(HostState& state, const Arguments& args, std::int64_t nowMs);
CommandOutcome RunIpconfig(const HostState& state, const Arguments& args);
CommandOutcome RunArp(const HostState& state, const Arguments& args, std::int64_t nowMs);
// shutdown, control and ncpa.cpl: recorded in the state's log, nothing printed.
CommandOutcome RecordRun(HostState& state, const std::string& program, const Arguments& args, std::int64_t nowMs);

}  // namespace qlx::hostsim
