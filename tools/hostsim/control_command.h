#pragma once
// The "hostsim" command: sets up the simulated host for tests and demonstrations.
#include <cstdint>
#include <string>
#include <vector>

#include "host_state.h"

namespace qlx::hostsim {

struct ControlOutcome {
  std::string out;  // UTF-8 text for standard output
  std::string err;  // UTF-8 text for standard error
  int exitCode = 0;  // 0 done, 1 refused (unknown client, cannot start...), 2 wrong usage
  bool stateChanged = false;
};

// The text of "hostsim --help".
std::string ControlUsage();

// True when the arguments ask for the usage text (no arguments, --help, -h, help).
bool AsksForUsage(const std::vector<std::string>& args);

// True for "reset", which must work even on a damaged state file.
bool IsReset(const std::vector<std::string>& args);

// Runs one control command (the arguments after "hostsim") on the state. `nowMs` is wall-clock time.
ControlOutcome RunControlCommand(HostState& state, const std::vector<std::string>& args, std::int64_t nowMs);

}  // namespace qlx::hostsim
