/*
 * Runs one simulated command line. It reduces argv[0] to a tool name and takes any pending fault
 * for a simulated tool. It then runs the matching tool against the host state and bends the
 * outcome by that fault. Names no tool claims get cmd's "not recognized" text on standard error
 * and exit code 9009. A hang fault returns before the tool runs, so a hung command leaves no
 * output and no state change of its own.
 */
#include "console_command.h"

#include "faults.h"
#include "net_text.h"
#include "tool_commands.h"

namespace qlx::hostsim {

// Both separators count, so Windows and Unix paths work. The name is lower-cased before the
// extension check, so "NETSH.EXE" becomes "netsh". An extension is removed only when something
// precedes it, so a bare ".exe" stays as it is.
std::string ProgramName(std::string_view argv0) {
  const size_t slash = argv0.find_last_of("/\\");
  std::string name = AsciiLower(slash == std::string_view::npos ? argv0 : argv0.substr(slash + 1));
  for (std::string_view extension : {".exe", ".com"}) {
    if (name.size() > extension.size() && name.ends_with(extension)) {
      name.resize(name.size() - extension.size());
      break;
    }
  }
  return name;
}

bool IsSimulatedProgram(std::string_view program) {
  for (std::string_view known : {"netsh", "ipconfig", "arp", "shutdown", "control", "ncpa.cpl"}) {
    if (program == known) return true;
  }
  return false;
}

void CountRun(HostState& state, const std::string& program) { ++state.runs[program]; }

CommandOutcome RunConsoleCommand(HostState& state, const std::vector<std::string>& argv, std::int64_t nowMs) {
  const std::string program = argv.empty() ? std::string() : ProgramName(argv[0]);
  const Arguments args = argv.empty() ? Arguments{} : Arguments(argv.begin() + 1, argv.end());

  // Faults are taken only for simulated names, so an unknown command never uses up a fault meant
  // for a tool.
  const std::optional<Fault> fault = IsSimulatedProgram(program) ? TakeFault(state, program) : std::nullopt;
  if (fault && fault->kind == FaultKind::Hang) {
    // A hung command has not done anything yet when it is given up on.
    CommandOutcome hung;
    hung.hangs = true;
    // As with the later check, a fault with remainingRuns >= 0 had its run count lowered by
    // TakeFault, so the state must be written back even though the command did nothing.
    hung.stateChanged = fault->remainingRuns >= 0;
    return hung;
  }

  CommandOutcome outcome;
  if (program == "netsh") {
    outcome = RunNetsh(state, args, nowMs);
  } else if (program == "ipconfig") {
    outcome = RunIpconfig(state, args);
  } else if (program == "arp") {
    outcome = RunArp(state, args, nowMs);
  } else if (program == "shutdown" || program == "control" || program == "ncpa.cpl") {
    // These three programs only add an entry to the log that "hostsim log" prints.
    outcome = RecordRun(state, program, args, nowMs);
  } else {
    // What cmd says about a program it cannot find; it goes to standard error, not into the file.
    outcome.errorOutput = "'" + program + "' is not recognized as an internal or external command,\r\n"
                     "operable program or batch file.\r\n";
    outcome.exitCode = 9009;
    return outcome;
  }

  // The fault is applied after the tool ran, so the tool's state changes stay. Garbage replaces
  // the output, StopAfterLine trims it, and Slow only postpones the end.
  if (fault) {
    if (fault->remainingRuns >= 0) outcome.stateChanged = true;  // its run count went down
    switch (fault->kind) {
      case FaultKind::Slow:
        outcome.delayMs = fault->amount;
        break;
      case FaultKind::Garbage:
        outcome.output = GarbageOutput();
        break;
      case FaultKind::StopAfterLine:
        outcome.output = FirstLines(outcome.output, fault->amount);
        break;
      // A hang already returned above; the case is listed only so that the switch covers every
      // kind.
      case FaultKind::Hang:
        break;
    }
  }
  return outcome;
}

}  // namespace qlx::hostsim
