// The injection soak: COUNT random network names, keys and adapter names through the hosted-network
// feature object (Configure, RestartAdapter), its console and the Win32 runner, through Wine's cmd.exe,
// to a netsh stand-in (in the system folder for the run) that records the arguments it received. Prints how many arrived byte for byte and
// lists every one that did not.
//
//   injection_soak COUNT [--seed S] [--workers W]
//
// Exit code 0 when every text arrived, 1 when one did not, 2 when the soak could not run.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "injection_plan.h"
#include "injection_report.h"
#include "network_worker.h"
#include "platform/win32/wide_text.h"
#include "soak_console.h"
#include "state_path.h"
#include "support/temp_dir.h"
#include "system_tool_stand_in.h"

namespace qlx::soak {
namespace {

std::string ConfigureProblem(network::ConfigureOutcome outcome) {
  if (outcome == network::ConfigureOutcome::Configured) return {};
  return "the configuration ended as " +
         std::string(outcome == network::ConfigureOutcome::NoRights ? "NoRights" : "Failed") +
         ", not Configured, after netsh's success answer";
}

std::string RestartProblem(network::RestartOutcome outcome) {
  const char* name = "Restarted";
  switch (outcome) {
    case network::RestartOutcome::Restarted: return {};
    case network::RestartOutcome::NoRights: name = "NoRights"; break;
    case network::RestartOutcome::DisableFailed: name = "DisableFailed"; break;
    case network::RestartOutcome::EnableFailed: name = "EnableFailed"; break;
    case network::RestartOutcome::BadName: name = "BadName"; break;
  }
  return "the restart ended as " + std::string(name) + ", not Restarted, after netsh's success answers";
}

CallAttempt RunCall(NetworkWorker& worker, const InjectionPlan& plan, const FeatureJob& job) {
  const std::string& text = plan.texts[job.text].text;
  if (job.restart) {
    auto call = worker.RestartAdapter(text);
    return {std::move(call.recorded), std::move(call.commands), RestartProblem(call.outcome)};
  }
  auto call = worker.Configure(text, job.keyText ? plan.texts[*job.keyText].text : std::string(kLoneNameKey));
  return {std::move(call.recorded), std::move(call.commands), ConfigureProblem(call.outcome)};
}

// A call that only lost an answer runs once more (see JobResult).
JobResult RunJob(NetworkWorker& worker, const InjectionPlan& plan, const FeatureJob& job) {
  JobResult result;
  result.attempts.push_back(RunCall(worker, plan, job));
  const CallAttempt& first = result.attempts.front();
  const ExpectedRuns expected = ExpectedRunsOf(plan, job);
  if (!first.Arrived(expected) && first.OnlyLostAnAnswer(expected)) {
    result.attempts.push_back(RunCall(worker, plan, job));
  }
  return result;
}

// Each worker takes the next call not yet taken; the calls' results land in their own slots.
void RunJobs(const InjectionPlan& plan, std::vector<JobResult>& results, const std::string& root, int workers) {
  const StandInAnswers answers = SuccessAnswers();
  const size_t total = plan.jobs.size();
  const size_t progressStep = std::max<size_t>(total / 20, 1);
  std::atomic<size_t> next{0};
  std::atomic<size_t> finished{0};
  std::vector<std::exception_ptr> failures(static_cast<size_t>(workers));
  std::vector<std::thread> threads;
  for (int w = 0; w < workers; ++w) {
    threads.emplace_back([&, w] {
      try {
        NetworkWorker worker(root + "\\worker " + std::to_string(w + 1), answers);
        for (size_t job = next++; job < total; job = next++) {
          results[job] = RunJob(worker, plan, plan.jobs[job]);
          const size_t done = ++finished;
          if (done % progressStep == 0) {
            PrintError("injection soak: " + std::to_string(done) + " of " + std::to_string(total) + " calls");
          }
        }
      } catch (...) {
        failures[static_cast<size_t>(w)] = std::current_exception();
        next = total;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

int Run(const SoakArguments& arguments) {
  const InjectionPlan plan = PlanInjection(DrawFieldTexts(arguments.count, arguments.seed));
  const SystemToolStandIn netsh(
      std::filesystem::path(platform::win32::Widen(hostsim::WindowsPathForUnixPath(QLX_SOAK_STAND_IN_DIR))) / L"netsh.exe",
      L"netsh.exe");
  PointStandInAtWorkerFiles();
  const testing::TempDir root;
  std::vector<JobResult> results(plan.jobs.size());
  const auto start = std::chrono::steady_clock::now();
  RunJobs(plan, results, root.path(), arguments.workers);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return ReportInjection(plan, results, arguments, elapsed.count()) ? 0 : 1;
}

}  // namespace
}  // namespace qlx::soak

int wmain(int argc, wchar_t** argv) {
  return qlx::soak::RunSoakProgram(argc, argv, "injection soak", "injection_soak COUNT [--seed S] [--workers W]", qlx::soak::Run);
}
