#include "e2e/support/simulated_host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <utility>

#include "control_command.h"
#include "state_file.h"

namespace qlx::e2e {
namespace {

std::int64_t WallClockMs() {
  // The simulator's programs time client joins by the wall clock, so the control side must too.
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

SimulatedHost::SimulatedHost(std::string statePath, hostsim::Language language) : statePath_(std::move(statePath)) {
  Control({"reset", "--lang", language == hostsim::Language::Russian ? "ru" : "en"});
}

void SimulatedHost::Control(const std::vector<std::string>& words) {
  hostsim::ControlOutcome outcome;
  std::string error;
  const bool written = hostsim::StateFile(statePath_).Update(
      [&](hostsim::HostState& state) {
        outcome = hostsim::RunControlCommand(state, words, WallClockMs());
        return outcome.exitCode == 0 && outcome.stateChanged;
      },
      &error, hostsim::IsReset(words));
  std::string command = "hostsim";
  for (const std::string& word : words) command += " " + word;
  ASSERT_TRUE(written) << command << ": " << error;
  ASSERT_EQ(outcome.exitCode, 0) << command << ": " << outcome.err;
}

hostsim::HostState SimulatedHost::State() {
  hostsim::HostState state;
  std::string error;
  EXPECT_TRUE(hostsim::StateFile(statePath_).Read(&state, &error)) << error;
  return state;
}

}  // namespace qlx::e2e
