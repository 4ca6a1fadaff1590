#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "platform/command_runner.h"

namespace qlx::platform::win32 {

// Runs commands through the system directory's cmd.exe. The interpreter and everything it starts
// live in one job object, so stopping a command at its bound also stops the programs it started.
// While a command runs the thread's windows are kept painted and answer what other threads and
// processes send them, but no handler of the program runs: what a sent message would start is posted
// and runs once the command has ended (widgets/held_messages.h), and no posted, timer or input message
// is taken from the queue until then.
class Win32CommandRunner final : public platform::CommandRunner {
 public:
  // dataDirectory is the UTF-8 path of the working directory of every command. The flag must outlive
  // the runner.
  Win32CommandRunner(std::string dataDirectory, const TerminationFlag& terminating);

  void SetTimeoutMs(std::uint32_t timeoutMs) { timeoutMs_ = timeoutMs; }
  // Replaces the system's cmd.exe (UTF-8 full path); lets tests make the launch fail.
  void SetInterpreterPath(std::string path) { interpreterPath_ = std::move(path); }
  // With false, the interpreter is started suspended and then joins the job, as on a system that
  // cannot create a process inside a job; lets tests take that way where the system offers both.
  void SetJoinJobAtCreation(bool allowed) { joinJobAtCreation_ = allowed; }

  // How the last command's interpreter came into its job: created inside it (Windows 10 and later),
  // started suspended and joined before it ran, or not at all (no command started, or the system
  // refused the job, when only the interpreter itself can be stopped).
  enum class JobEntry { None, AtCreation, AfterCreation };
  JobEntry LastJobEntry() const { return lastJobEntry_; }

  CommandOutcome RunCommand(std::string_view commandLine, std::string_view outputName,
                            int showCommand) override;

 private:
  CommandOutcome Run(std::string_view commandLine, std::string_view outputName, int showCommand);
  void EmptyOutputFile(std::string_view outputName) const;

  std::string dataDirectory_;
  const TerminationFlag& terminating_;
  std::uint32_t timeoutMs_ = kDefaultCommandTimeoutMs;
  std::string interpreterPath_;
  bool joinJobAtCreation_ = true;
  JobEntry lastJobEntry_ = JobEntry::None;
};

}  // namespace qlx::platform::win32
