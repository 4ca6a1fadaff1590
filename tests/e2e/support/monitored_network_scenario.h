#pragma once
// A fixture for scenarios that watch the main window's poll (every 5.5 s) against an English console:
// the access point runs with the given clients, the monitor is on and the device list shown. It reads
// the device list and waits for the host to take the faults a scenario set.
#include <string>
#include <vector>

#include "e2e/support/quillox_scenario.h"

namespace qlx::e2e {

class MonitoredNetworkScenario : public QuilloxScenario {
 protected:
  struct Client {
    std::string mac;
    std::string address;
  };
  // A device's row as the list shows it: [address field or waiting text, shown name].
  using Row = std::vector<std::string>;

  // Starts the program with the access point running, `clients` connected and `savedNames` (lines
  // "MAC=Name") in the settings file; returns the main window once it shows, empty when it did not.
  std::string LaunchMonitoring(const std::vector<Client>& clients, const std::string& savedNames = {});
  RunningProgram& Quillox() { return *quillox_; }

  std::string DeviceList(const std::string& window);
  std::vector<Row> Rows(const std::string& list);
  // Waits up to `timeoutMs` for the rows; they change only with a poll.
  void WaitForRows(const std::string& list, const std::vector<Row>& expected, unsigned timeoutMs = 30000);

  // Waits until the host has taken every fault that was set (each counts its runs down).
  void WaitUntilFaultsTaken(unsigned timeoutMs = 60000);

  // The list's text for a device without an address yet.
  static std::string WaitingText();

 private:
  RunningProgram* quillox_ = nullptr;
};

}  // namespace qlx::e2e
