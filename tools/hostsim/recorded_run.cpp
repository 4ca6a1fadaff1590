/*
 * Appends the run to the state's log with its time, program and arguments, prints nothing, and
 * reports the state as changed so it gets written.
 */
#include "tool_commands.h"

namespace qlx::hostsim {

CommandOutcome RecordRun(HostState& state, const std::string& program, const Arguments& args, std::int64_t nowMs) {
  state.log.push_back(RecordedRun{nowMs, program, args});
  return Answered(std::string(), 0, true);
}

}  // namespace qlx::hostsim
