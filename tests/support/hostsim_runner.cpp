#include "support/hostsim_runner.h"

#include <utility>

namespace qlx::testing {

HostsimRunner::HostsimRunner(platform::FileSystem& files, std::string dataDirectory, hostsim::HostState& host,
                             platform::Clock& clock, const platform::TerminationFlag* terminating)
    : files_(files), dataDirectory_(std::move(dataDirectory)), host_(host), clock_(clock), terminating_(terminating) {}

platform::CommandOutcome HostsimRunner::RunCommand(std::string_view commandLine, std::string_view outputName,
                                                   int /*showCommand*/) {
  Run run;
  run.commandLine = std::string(commandLine);
  run.outputName = std::string(outputName);
  run.parsed = ParseCmdLine(platform::RedirectedCommandLine(commandLine, outputName));
  if (beforeRun) beforeRun(run.parsed);
  run.outcome = RunParsed(run.parsed, outputName);
  runs_.push_back(std::move(run));
  return runs_.back().outcome;
}

platform::CommandOutcome HostsimRunner::RunParsed(const ParsedCommand& parsed, std::string_view outputName) {
  const std::string outputPath = outputName.empty() ? std::string() : files_.Join(dataDirectory_, outputName);
  // Whatever does not complete leaves the named output file empty, as the real runner does.
  auto giveUp = [&](platform::CommandOutcome outcome) {
    if (!outputPath.empty()) files_.WriteFile(outputPath, {});
    return outcome;
  };
  if (terminating_ && terminating_->IsSet()) return giveUp(platform::CommandOutcome::Cancelled);
  // A line the model cannot vouch for would do something unforeseen in a real cmd: it is not run.
  if (!parsed.ok() || parsed.outputFile != outputName) return giveUp(platform::CommandOutcome::LaunchFailed);

  // cmd opens (and empties) the redirection target before it starts the program; when it cannot,
  // the program does not run at all.
  if (!outputPath.empty() && !files_.WriteFile(outputPath, {})) return platform::CommandOutcome::Completed;

  const std::string program = hostsim::ProgramName(parsed.program);
  if (!hostsim::IsSimulatedProgram(program)) return platform::CommandOutcome::Completed;  // cmd's complaint goes to stderr

  std::vector<std::string> argv = {parsed.program};
  argv.insert(argv.end(), parsed.arguments.begin(), parsed.arguments.end());
  const hostsim::CommandOutcome answer =
      hostsim::RunConsoleCommand(host_, argv, static_cast<std::int64_t>(clock_.NowMs()));
  if (answer.hangs || answer.delayMs > static_cast<std::int64_t>(timeoutMs_)) {
    clock_.SleepMs(timeoutMs_);
    return giveUp(platform::CommandOutcome::TimedOut);
  }
  if (answer.delayMs > 0) clock_.SleepMs(static_cast<std::uint32_t>(answer.delayMs));
  if (!outputPath.empty()) files_.WriteFile(outputPath, answer.output);
  return platform::CommandOutcome::Completed;
}

hostsim::ControlOutcome HostsimRunner::Control(const std::vector<std::string>& args) {
  return hostsim::RunControlCommand(host_, args, static_cast<std::int64_t>(clock_.NowMs()));
}

std::vector<std::string> HostsimRunner::Programs() const {
  std::vector<std::string> programs;
  for (const Run& run : runs_) {
    if (run.parsed.ok()) programs.push_back(hostsim::ProgramName(run.parsed.program));
  }
  return programs;
}

}  // namespace qlx::testing
