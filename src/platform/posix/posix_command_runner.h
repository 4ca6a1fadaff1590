#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "platform/command_runner.h"

namespace qlx::platform {

// Runs commands through /bin/sh -c, for native tests of everything that runs real processes. The
// shell gets a process group of its own, so stopping a command at its bound also stops the programs
// it started. There are no windows here; the show command is ignored.
class PosixCommandRunner final : public CommandRunner {
 public:
  // The flag must outlive the runner.
  PosixCommandRunner(std::string dataDirectory, const TerminationFlag& terminating);

  void SetTimeoutMs(std::uint32_t timeoutMs) { timeoutMs_ = timeoutMs; }
  // Replaces /bin/sh; lets tests make the launch fail.
  void SetShellPath(std::string path) { shellPath_ = std::move(path); }

  CommandOutcome RunCommand(std::string_view commandLine, std::string_view outputName,
                            int showCommand) override;

 private:
  CommandOutcome Run(std::string_view commandLine, std::string_view outputName);
  void EmptyOutputFile(std::string_view outputName) const;

  std::string dataDirectory_;
  const TerminationFlag& terminating_;
  std::uint32_t timeoutMs_ = kDefaultCommandTimeoutMs;
  std::string shellPath_ = "/bin/sh";
};

}  // namespace qlx::platform
