#pragma once
// The injection soak's figures, and every text that did not arrive with what netsh received instead.
#include <string>
#include <vector>

#include "dumped_arguments.h"
#include "injection_plan.h"
#include "observed_runner.h"
#include "soak_console.h"

namespace qlx::soak {

struct JobResult {
  std::vector<testing::DumpedArguments> recorded;
  std::vector<ObservedCommand> commands;
  std::string outcomeProblem;  // empty when the call ended as the stand-in's success answers demand
};

// Prints the report; true when every text arrived byte for byte and every call ended as expected.
bool ReportInjection(const InjectionPlan& plan, const std::vector<JobResult>& results,
                     const SoakArguments& arguments, double seconds);

}  // namespace qlx::soak
