#pragma once
// The runner as the feature object uses it, watched from outside: each command's outcome, how long it
// took, and its output file as the command left it (read before the console reads it), so that a
// text that did not arrive can be told from a command that did not run or left no output.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/command_runner.h"
#include "platform/file_system.h"

namespace qlx::soak {

struct ObservedCommand {
  platform::CommandOutcome outcome = platform::CommandOutcome::Completed;
  std::uint64_t milliseconds = 0;
  std::optional<std::string> output;  // nothing: the file could not be read
};

const char* OutcomeName(platform::CommandOutcome outcome);

class ObservedRunner final : public platform::CommandRunner {
 public:
  ObservedRunner(platform::CommandRunner& runner, platform::FileSystem& files, std::string dataDirectory);

  platform::CommandOutcome RunCommand(std::string_view commandLine, std::string_view outputName,
                                      int showCommand) override;

  // The commands since the last call, in order.
  std::vector<ObservedCommand> TakeCommands();

 private:
  platform::CommandRunner& runner_;
  platform::FileSystem& files_;
  std::string dataDirectory_;
  std::vector<ObservedCommand> commands_;
};

}  // namespace qlx::soak
