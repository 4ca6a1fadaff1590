/*
 * Wraps a command runner to time each command and read its output file right after it ran. It
 * keeps one ObservedCommand per command until TakeCommands hands them over and empties the list.
 */
#include "observed_runner.h"

#include <chrono>
#include <utility>

namespace qlx::soak {

const char* OutcomeName(platform::CommandOutcome outcome) {
  switch (outcome) {
    case platform::CommandOutcome::Completed: return "Completed";
    case platform::CommandOutcome::LaunchFailed: return "LaunchFailed";
    case platform::CommandOutcome::TimedOut: return "TimedOut";
    case platform::CommandOutcome::Cancelled: return "Cancelled";
  }
  // This is reached only for a value outside the four named outcomes.
  return "?";
}

ObservedRunner::ObservedRunner(platform::CommandRunner& runner, platform::FileSystem& files,
                               std::string dataDirectory)
    : runner_(runner), files_(files), dataDirectory_(std::move(dataDirectory)) {}

platform::CommandOutcome ObservedRunner::RunCommand(std::string_view commandLine, std::string_view outputName,
                                                    int showCommand) {
  const auto start = std::chrono::steady_clock::now();
  const platform::CommandOutcome outcome = runner_.RunCommand(commandLine, outputName, showCommand);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  ObservedCommand observed;
  observed.outcome = outcome;
  observed.milliseconds =
      static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
  // A command with no output name leaves output as nullopt, the same as an unreadable file; the
  // file is read from the data directory before the outcome goes back to the caller.
  if (!outputName.empty()) observed.output = files_.ReadFile(files_.Join(dataDirectory_, outputName));
  commands_.push_back(std::move(observed));
  return outcome;
}

// The exchange leaves an empty list behind, so each feature call gets only its own commands.
std::vector<ObservedCommand> ObservedRunner::TakeCommands() { return std::exchange(commands_, {}); }

}  // namespace qlx::soak
