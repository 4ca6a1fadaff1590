#include "hostednet/console.h"

#include <optional>
#include <utility>

#include "hostednet/data_directory.h"
#include "hostednet/output_files.h"
#include "platform/file_system.h"
#include "text/lines.h"

namespace qlx::hostednet {

namespace {
constexpr int kHidden = 0;
}

ConsoleCall::ConsoleCall(Console* console, std::string scratch, platform::CommandOutcome outcome,
                         std::string output)
    : console_(console), scratch_(std::move(scratch)), outcome_(outcome), output_(std::move(output)) {}

ConsoleCall::ConsoleCall(ConsoleCall&& other) noexcept
    : console_(std::exchange(other.console_, nullptr)),
      scratch_(std::move(other.scratch_)),
      outcome_(other.outcome_),
      output_(std::move(other.output_)) {}

ConsoleCall::~ConsoleCall() {
  // A file that stays held past the bound keeps its output; the next command through it replaces it,
  // and a command that fails to run leaves it empty (the runner's contract).
  if (console_) console_->Clear(scratch_);
}

std::string_view ConsoleCall::Line(int number) const { return text::LineAt(output_, number); }

Console::Console(platform::CommandRunner& runner, platform::FileSystem& files, platform::Clock& clock,
                 std::string dataDirectory)
    : runner_(runner), files_(files), clock_(clock), dataDirectory_(std::move(dataDirectory)) {}

ConsoleCall Console::Run(std::string_view commandLine, std::string_view scratch) {
  const platform::CommandOutcome outcome = runner_.RunCommand(commandLine, scratch, kHidden);
  const std::string path = DataFilePath(scratch);
  std::optional<std::string> output = files_.ReadFile(path);
  // A command that ended by itself has written its file; one that cannot be opened yet is given a
  // bounded moment (a virus scanner may hold it).
  if (!output && outcome == platform::CommandOutcome::Completed && WaitForFile(files_, clock_, path)) {
    output = files_.ReadFile(path);
  }
  return ConsoleCall(this, std::string(scratch), outcome, output.value_or(std::string()));
}

platform::CommandOutcome Console::RunUnread(std::string_view commandLine) {
  return runner_.RunCommand(commandLine, {}, kHidden);
}

std::string Console::DataFilePath(std::string_view name) const {
  return hostednet::DataFilePath(files_, dataDirectory_, name);
}

bool Console::Clear(std::string_view scratch) { return ClearOutputFile(files_, clock_, dataDirectory_, scratch); }

}  // namespace qlx::hostednet
