#pragma once
// The simulated host of one scenario: its state file, changed in-process exactly as the control
// command "hostsim ..." changes it, so a scenario sets up its host without starting programs.
#include <cstdint>
#include <string>
#include <vector>

#include "host_state.h"

namespace qlx::e2e {

class SimulatedHost {
 public:
  // `statePath` is the state file (Windows path); it is reset to the default host in `language`.
  SimulatedHost(std::string statePath, hostsim::Language language);

  // Runs one control command, the words after "hostsim" ("client", "add", "00:1a:..."); a refusal
  // or a wrong command fails the current test.
  void Control(const std::vector<std::string>& words);
  hostsim::HostState State();

  // How many times `program` ("netsh") has been started on this host so far.
  std::int64_t Runs(const std::string& program);
  // Waits until `program` has been started at least `runs` times in all; false when `limitMs` passed
  // first. The program's polls are counted this way rather than timed, since a loaded machine slows
  // them down without changing their order.
  bool WaitForRuns(const std::string& program, std::int64_t runs, unsigned limitMs = 60000);

  const std::string& StatePath() const { return statePath_; }

 private:
  std::string statePath_;
};

}  // namespace qlx::e2e
