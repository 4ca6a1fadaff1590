#pragma once
// The injection soak's figures, and every text that did not arrive with what netsh received instead.
#include <cstddef>
#include <string>
#include <vector>

#include "arrival.h"
#include "dumped_arguments.h"
#include "injection_plan.h"
#include "observed_runner.h"
#include "soak_console.h"

namespace qlx::soak {

// One run of a feature call.
struct CallAttempt {
  std::vector<testing::DumpedArguments> recorded;
  std::vector<ObservedCommand> commands;
  std::string outcomeProblem;  // empty when the call ended as the stand-in's success answers demand

  // Every run arrived exactly as expected and the call ended as it should.
  bool Arrived(const ExpectedRuns& expected) const {
    return outcomeProblem.empty() && RunsArrived(expected, recorded);
  }

  // The try went wrong only by losing an answer: a command left no output at all, and every run that
  // reached netsh had exactly the expected arguments. Wrong arguments never count as a lost answer.
  bool OnlyLostAnAnswer(const ExpectedRuns& expected) const {
    if (recorded.size() > expected.size()) return false;
    if (!RunsArrived(ExpectedRuns(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(recorded.size())),
                     recorded)) {
      return false;
    }
    for (const ObservedCommand& command : commands) {
      if (command.output && command.output->empty()) return true;
    }
    return false;
  }
};

// Under Wine, cmd.exe now and then fails to start a program it found a moment before ("Can't
// recognize ... as an internal or external command") or hands back no output from it, about once in
// a few thousand commands. A call that went wrong that way (a command without any output, nothing
// wrong at netsh) is therefore run once more, through the same path. A call that went wrong any other
// way, above all with arguments other than the expected ones at netsh, is a failure at once: a retry
// could hide a quoting fault that shows only now and then. Both attempts are kept and reported.
struct JobResult {
  std::vector<CallAttempt> attempts;  // one, or two when the first only lost an answer

  const CallAttempt& Last() const { return attempts.back(); }
  bool Retried() const { return attempts.size() > 1; }
};

// Prints the report; true when every text arrived byte for byte (at the latest on a retry the first
// try allowed) and every call ended as expected.
bool ReportInjection(const InjectionPlan& plan, const std::vector<JobResult>& results,
                     const SoakArguments& arguments, double seconds);

}  // namespace qlx::soak
