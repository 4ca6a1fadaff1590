#pragma once
// A CommandRunner for native tests that runs each command on the console simulator inside the test's
// own process: the line goes through the model of `cmd /c` (program, arguments, redirection), the
// simulator answers from a HostState the test owns, and the answer is written into the named file of
// the data directory, as cmd's redirection would write it.
//
//   hostsim::HostState host = hostsim::DefaultState(hostsim::Language::Russian);
//   HostsimRunner runner(files, dataDir, host, clock);
//   runner.RunCommand("netsh wlan start hostednetwork", "QLX", 0);   // Data/QLX holds the answer
//
// Timing follows the given Clock: a slow fault sleeps on it, and a hang (or a slow fault longer than
// the time-out) sleeps the time-out and ends as TimedOut, with the output file empty as the real
// runner leaves it. Use a virtual clock, or a short time-out, for tests with hangs.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console_command.h"
#include "control_command.h"
#include "host_state.h"
#include "platform/clock.h"
#include "platform/command_runner.h"
#include "platform/file_system.h"
#include <functional>

#include "support/cmd_line_model.h"

namespace qlx::testing {

class HostsimRunner final : public platform::CommandRunner {
 public:
  // One command as the runner received and ran it.
  struct Run {
    std::string commandLine;
    std::string outputName;
    ParsedCommand parsed;  // the model's reading; parsed.error tells why a line was not run
    platform::CommandOutcome outcome = platform::CommandOutcome::Completed;
  };

  HostsimRunner(platform::FileSystem& files, std::string dataDirectory, hostsim::HostState& host,
                platform::Clock& clock, const platform::TerminationFlag* terminating = nullptr);

  platform::CommandOutcome RunCommand(std::string_view commandLine, std::string_view outputName,
                                      int showCommand) override;

  void SetTimeoutMs(std::uint32_t timeoutMs) { timeoutMs_ = timeoutMs; }
  // Called with each command before it runs, so a test can change the host (set a fault, say) for
  // one particular command.
  std::function<void(const ParsedCommand&)> beforeRun;

  // The hostsim control command on the same host ("client", "add", ...), stamped with the clock.
  hostsim::ControlOutcome Control(const std::vector<std::string>& args);

  hostsim::HostState& host() { return host_; }
  // Every command given to the runner, in order.
  const std::vector<Run>& runs() const { return runs_; }
  // The programs of the commands that ran, in order ("netsh", "arp", ...).
  std::vector<std::string> Programs() const;

 private:
  platform::CommandOutcome RunParsed(const ParsedCommand& parsed, std::string_view outputName);

  platform::FileSystem& files_;
  std::string dataDirectory_;
  hostsim::HostState& host_;
  platform::Clock& clock_;
  const platform::TerminationFlag* terminating_;
  std::uint32_t timeoutMs_ = platform::kDefaultCommandTimeoutMs;
  std::vector<Run> runs_;
};

}  // namespace qlx::testing
