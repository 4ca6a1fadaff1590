#pragma once
// The simulated console tools: one command line in, the bytes the real tool would print out, and
// the host's state changed the way the real command would change it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host_state.h"

namespace qlx::hostsim {

struct CommandOutcome {
  std::string output;         // exactly what goes to standard output
  int exitCode = 0;
  bool hangs = false;         // the command never ends (nothing is printed)
  std::int64_t delayMs = 0;   // the command ends this much later than it would
  bool stateChanged = false;  // the state must be written back
  std::string errorOutput;    // what goes to standard error, which the program never redirects
};

// An answer that prints `output` and ends at once.
inline CommandOutcome Answered(std::string output, int exitCode = 0, bool stateChanged = false) {
  CommandOutcome outcome;
  outcome.output = std::move(output);
  outcome.exitCode = exitCode;
  outcome.stateChanged = stateChanged;
  return outcome;
}

// The tool a program path names: folder and an executable extension removed, lower case
// ("C:\\bin\\NETSH.EXE" -> "netsh"; "ncpa.cpl" stays "ncpa.cpl").
std::string ProgramName(std::string_view argv0);

// True for the programs RunConsoleCommand serves.
bool IsSimulatedProgram(std::string_view program);

// Runs one command: argv[0] names the tool (as ProgramName reads it), the rest are its arguments as
// the C runtime handed them over (UTF-8). `nowMs` is wall-clock time in milliseconds; it stamps
// starts, joins and recorded runs, and decides which client addresses are due.
CommandOutcome RunConsoleCommand(HostState& state, const std::vector<std::string>& argv, std::int64_t nowMs);

// Counts one start of a simulated tool (`program` as ProgramName reads it), whatever the command then
// does, hangs included: a test waits for the program's next poll as a number of runs, not a time.
void CountRun(HostState& state, const std::string& program);

}  // namespace qlx::hostsim
