#pragma once
// The program's console: runs a command hidden through the command runner, its output redirected into
// a scratch file of the data directory, and hands back a ConsoleCall that holds what happened.
#include <string>
#include <string_view>

#include "platform/command_runner.h"

namespace qlx::platform {
class Clock;
class FileSystem;
}  // namespace qlx::platform

namespace qlx::hostednet {

class Console;

// One command that has run: the runner's outcome and the output the command wrote, read once. When it
// goes out of scope its scratch file is emptied, so no later reader ever takes this output for its own.
class ConsoleCall {
 public:
  ConsoleCall(ConsoleCall&& other) noexcept;
  ConsoleCall& operator=(ConsoleCall&&) = delete;
  ConsoleCall(const ConsoleCall&) = delete;
  ConsoleCall& operator=(const ConsoleCall&) = delete;
  ~ConsoleCall();

  platform::CommandOutcome Outcome() const { return outcome_; }
  // The interpreter ran and ended by itself; anything else left the output empty.
  bool Completed() const { return outcome_ == platform::CommandOutcome::Completed; }
  // The whole output; empty when there is none or it could not be read.
  const std::string& Output() const { return output_; }
  // Line `number` (1-based; 0 and below read line 1) without its line end; empty past the end.
  std::string_view Line(int number) const;

 private:
  friend class Console;
  ConsoleCall(Console* console, std::string scratch, platform::CommandOutcome outcome, std::string output);

  Console* console_;  // nothing once moved from
  std::string scratch_;
  platform::CommandOutcome outcome_;
  std::string output_;
};

class Console {
 public:
  Console(platform::CommandRunner& runner, platform::FileSystem& files, platform::Clock& clock,
          std::string dataDirectory);

  // Runs the command hidden with its output in the scratch file `scratch` (a name of the data
  // directory), then reads that output.
  ConsoleCall Run(std::string_view commandLine, std::string_view scratch);
  // Runs the command hidden with no output file, for commands whose answer nobody reads.
  platform::CommandOutcome RunUnread(std::string_view commandLine);

  // Full path of a file of the data directory.
  std::string DataFilePath(std::string_view name) const;
  // Empties a scratch file (bounded; false when something held it past the bound).
  bool Clear(std::string_view scratch);

 private:
  platform::CommandRunner& runner_;
  platform::FileSystem& files_;
  platform::Clock& clock_;
  std::string dataDirectory_;
};

}  // namespace qlx::hostednet
