/*
 * Keeps one scenario's simulated host in its state file. The constructor resets the file, Control
 * applies a control command through the file's update, and State, Runs and WaitForRuns read it
 * back. Nothing is cached here: each call builds a new StateFile on the same path.
 */
#include "e2e/support/simulated_host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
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
  // Any language other than Russian resets the host to English.
  Control({"reset", "--lang", language == hostsim::Language::Russian ? "ru" : "en"});
}

void SimulatedHost::Control(const std::vector<std::string>& words) {
  hostsim::ControlOutcome outcome;
  std::string error;
  // The callback returns true only when the command succeeded and changed the state.
  const bool written = hostsim::StateFile(statePath_).Update(
      [&](hostsim::HostState& state) {
        outcome = hostsim::RunControlCommand(state, words, WallClockMs());
        return outcome.exitCode == 0 && outcome.stateChanged;
      },
      &error, hostsim::IsReset(words));
  std::string command = "hostsim";
  for (const std::string& word : words) command += " " + word;
  // A failed ASSERT returns from Control alone; the message names the whole command, such as
  // "hostsim client add 00:1a:...".
  ASSERT_TRUE(written) << command << ": " << error;
  ASSERT_EQ(outcome.exitCode, 0) << command << ": " << outcome.err;
}

hostsim::HostState SimulatedHost::State() {
  hostsim::HostState state;
  std::string error;
  // A failed read records a test failure and returns a default host state.
  EXPECT_TRUE(hostsim::StateFile(statePath_).Read(&state, &error)) << error;
  return state;
}

std::int64_t SimulatedHost::Runs(const std::string& program) {
  const hostsim::HostState state = State();
  const auto found = state.runs.find(program);
  // A program never started has no entry and counts as 0.
  return found == state.runs.end() ? 0 : found->second;
}

bool SimulatedHost::WaitForRuns(const std::string& program, std::int64_t runs, unsigned limitMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  // The count is checked before the deadline, so a count already reached returns true even with a
  // limit of 0.
  while (Runs(program) < runs) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

}  // namespace qlx::e2e
