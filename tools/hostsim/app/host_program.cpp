/*
 * Entry point of the host simulator: it opens the state file found from the state variable, the
 * program folder and the platform, then dispatches on the program name in argv[0]. Names of
 * simulated programs run as console commands; anything else treats the remaining arguments as a
 * control command. Both paths read and change HostState only inside the callback given to
 * StateFile::Update, and only after it returns do they print, wait or change neighbour entries.
 * Control commands that change the state also have the clients' addresses mirrored as neighbour
 * entries when the neighbour variable is set.
 */
#include "app/host_program.h"

#include <chrono>
#include <thread>

#include "console_command.h"
#include "control_command.h"
#include "neighbour_commands.h"
#include "state_file.h"
#include "state_path.h"

namespace qlx::hostsim {

namespace {

#ifdef _WIN32
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

std::int64_t WallClockMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// State-file failures exit with 3 and a message prefixed "hostsim: ".
int Fail(const std::string& message) {
  WriteStandardError("hostsim: " + message + "\n");
  return 3;
}

// In a Wine session with a network namespace of its own, the clients' addresses become permanent
// neighbour entries there (see neighbour_commands.h). False, reported, when one could not be changed.
bool MirrorClientsAsNeighbours(const HostState& before, const HostState& after) {
  const auto variable = EnvironmentVariable(kNeighbourVariable);
  // An unset variable means there is nothing to mirror, which counts as success.
  if (!variable) return true;
  const auto target = ParseNeighbourTarget(*variable);
  if (!target) {
    WriteStandardError("hostsim: " + std::string(kNeighbourVariable) + " must be 'NAMESPACE DEVICE', not '" +
                       *variable + "'\n");
    return false;
  }
  // Runs every command even after one fails, and reports false if any did.
  bool allDone = true;
  for (const auto& command : NeighbourCommands(before, after, *target)) {
    std::string error;
    if (!RunIpCommand(command, &error)) {
      WriteStandardError("hostsim: the neighbour entry was not changed: " + error + "\n");
      allDone = false;
    }
  }
  return allDone;
}

int RunControl(StateFile& file, const std::vector<std::string>& args) {
  if (AsksForUsage(args)) {
    WriteStandardOutput(ControlUsage());
    return 0;
  }
  if (args.size() == 1 && args[0] == "path") {
    WriteStandardOutput(file.path() + "\n");
    return 0;
  }
  ControlOutcome outcome;
  std::string error;
  HostState before;
  HostState after;
  // The states before and after are copied inside the callback, so the mirror compares exactly
  // what this command changed. IsReset(args) is passed as the third argument.
  const bool done = file.Update(
      [&](HostState& state) {
        before = state;
        outcome = RunControlCommand(state, args, WallClockMs());
        after = state;
        return outcome.stateChanged;
      },
      &error, IsReset(args));
  if (!done) return Fail(error);
  if (outcome.stateChanged) AnnounceStateWritten(file.path());
  WriteStandardOutput(outcome.out);
  WriteStandardError(outcome.err);
  // A failed mirror turns the exit code into 1 even when the command itself succeeded.
  if (outcome.stateChanged && !MirrorClientsAsNeighbours(before, after)) return 1;
  return outcome.exitCode;
}

int RunConsole(StateFile& file, const std::vector<std::string>& argv) {
  CommandOutcome outcome;
  std::string error;
  const bool done = file.Update(
      [&](HostState& state) {
        outcome = RunConsoleCommand(state, argv, WallClockMs());
        // The run is counted after the command, and the callback returns true, so every console
        // run goes through Update's write path.
        CountRun(state, ProgramName(argv.at(0)));
        return true;
      },
      &error);
  if (!done) return Fail(error);
  AnnounceStateWritten(file.path());
  // The lock is released before waiting, so a hung or slow command never blocks the others.
  if (outcome.hangs) {
    // Never returns; the process has to be ended from outside.
    for (;;) SleepMilliseconds(60 * 60 * 1000);
  }
  if (outcome.delayMs > 0) SleepMilliseconds(outcome.delayMs);
  WriteStandardOutput(outcome.output);
  WriteStandardError(outcome.errorOutput);
  return outcome.exitCode;
}

}  // namespace

void SleepMilliseconds(std::int64_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

int RunHostProgram(const std::vector<std::string>& argv) {
  StateFile file(StatePath(EnvironmentVariable(kStateVariable), ProgramFolder(), kWindows));
  // An empty argv gives an empty program name and falls through to the control path with no
  // arguments.
  const std::string program = argv.empty() ? std::string() : ProgramName(argv[0]);
  if (IsSimulatedProgram(program)) return RunConsole(file, argv);
  // Everything after the program name. An empty argv yields (end, end), an empty vector.
  return RunControl(file, std::vector<std::string>(argv.empty() ? argv.end() : argv.begin() + 1, argv.end()));
}

}  // namespace qlx::hostsim
