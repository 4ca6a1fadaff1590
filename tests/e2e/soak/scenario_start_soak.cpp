// The start of a monitored scenario, over and over (scripts/soak starts N): the program started on
// the scenario's desktop, its main window found, its device row read, the program ended. Each start
// ends after a pause of its own between none and two seconds, so that over many starts the next one
// meets the desktop at every moment of the time Wine takes to close a desktop nobody uses.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "e2e/support/monitored_network_scenario.h"

namespace qlx::e2e {
namespace {

constexpr const char* kPhoneMac = "00:1a:2b:3c:4d:5e";
constexpr const char* kPhoneAddress = "192.168.137.45";

using ScenarioStart = MonitoredNetworkScenario;

TEST_F(ScenarioStart, MainWindowShowsTheConnectedDevice) {
  const std::string window = LaunchMonitoring({{kPhoneMac, kPhoneAddress}});
  ASSERT_FALSE(window.empty());
  WaitForRows(DeviceList(window), {{ArpField(kPhoneAddress), kPhoneMac}});
  Quillox().Kill();
  Sleep(static_cast<DWORD>(GetTickCount64() % 2000));
}

}  // namespace
}  // namespace qlx::e2e
