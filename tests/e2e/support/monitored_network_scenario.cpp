/*
 * Drives the simulated host and the UI driver to start the program with monitoring on and to read
 * its device list. LaunchMonitoring must run first, because Quillox() dereferences the program
 * pointer it sets. Rows and WaitForRows read the list through the driver's lv-rows records.
 */
#include "e2e/support/monitored_network_scenario.h"

#include <windows.h>

#include "texts/shown_texts.h"

namespace qlx::e2e {

std::string MonitoredNetworkScenario::LaunchMonitoring(const std::vector<Client>& clients,
                                                       const std::string& savedNames) {
  // The host is reset to English and marked started before the clients are added. The settings are
  // written before the launch, so the program's first poll sees all of them.
  host->Control({"reset", "--lang", "en"});
  host->Control({"set", "started=yes"});
  for (const Client& client : clients) host->Control({"client", "add", client.mac, client.address});
  program->WriteSettings("[Setting]\r\nLanguage=English\r\nAuto-update=1\r\nDevices=1\r\n"
                         "[Profile]\r\nFStart=0\r\nEdit=1\r\n[Devices]\r\n" +
                         savedNames);
  quillox_ = &Launch();
  const std::string window = WaitForMainWindow(*quillox_);
  if (!window.empty()) Ask({"wait", "--timeout", "20000", "--equals", "1", "visible", "--hwnd", window});
  return window;
}

std::string MonitoredNetworkScenario::DeviceList(const std::string& window) {
  return Ask({"find", "--hwnd", window, "--child-class", "SysListView32"});
}

std::vector<MonitoredNetworkScenario::Row> MonitoredNetworkScenario::Rows(const std::string& list) {
  std::vector<Row> rows;
  // The first column holds only the picture.
  for (const std::string& record : LinesOf(Ask({"lv-rows", "--hwnd", list}))) {
    const std::vector<std::string> fields = FieldsOf(record);
    // at throws for a record with fewer than three fields.
    rows.push_back({fields.at(1), fields.at(2)});
  }
  return rows;
}

void MonitoredNetworkScenario::WaitForRows(const std::string& list, const std::vector<Row>& expected,
                                           unsigned timeoutMs) {
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  std::vector<Row> rows = Rows(list);
  // The rows are read once before the loop, so a zero timeout still checks them once; only the
  // last read is compared.
  while (rows != expected && GetTickCount64() < deadline) {
    Sleep(200);
    rows = Rows(list);
  }
  EXPECT_EQ(rows, expected);
}

void MonitoredNetworkScenario::WaitUntilFaultsTaken(unsigned timeoutMs) {
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  while (!host->State().faults.empty()) {
    ASSERT_LT(GetTickCount64(), deadline) << "the program stopped polling the host";
    Sleep(100);
  }
}

std::string MonitoredNetworkScenario::WaitingText() {
  return std::string(ui::shown::devices::kWaitingForAddress.english);
}

}  // namespace qlx::e2e
