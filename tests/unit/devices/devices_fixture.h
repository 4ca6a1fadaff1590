#pragma once
// The whole program over the console simulator, for tests of the device list, the monitor and the
// device dialog. The access point runs and the program is configured, shows the device list, polls
// automatically and plays sounds, unless a test says otherwise.
#include <string>
#include <vector>

#include "devices/device_row.h"
#include "support/program_test.h"
#include "ui/main_window/device_list_rows.h"
#include "ui/main_window/tform1.h"

namespace qlx::testing {

inline constexpr const char* kPhoneMac = "00:1a:2b:3c:4d:5e";
inline constexpr const char* kPhoneAddress = "192.168.137.45";
inline constexpr const char* kLaptopMac = "a4:5e:60:11:22:33";
inline constexpr const char* kLaptopAddress = "192.168.137.46";

// The 17-character address field of an ARP line, as the list shows it.
inline std::string ArpField(std::string address) {
  address.resize(17, ' ');
  return address;
}

struct DevicesSetup {
  hostsim::Language console = hostsim::Language::Russian;
  std::string language = "English";
  bool showDevices = true;
  bool sound = true;
  // Further settings lines, for instance a "[Devices]" section with saved names.
  std::string extraSettings = {};
};

class DevicesTest : public ProgramTest {
 protected:
  AppHarness& Make(const DevicesSetup& setup = {}) {
    AppHarnessOptions options;
    options.consoleLanguage = setup.console;
    options.settingsText = "[Setting]\r\nLanguage=" + setup.language +
                           "\r\nDevices=" + (setup.showDevices ? "1" : "0") +
                           "\r\nAuto-update=1\r\nSound=" + (setup.sound ? "1" : "0") +
                           "\r\n[Profile]\r\nFStart=0\r\n" + setup.extraSettings;
    AppHarness& harness = MakeHarness(std::move(options));
    harness.host.started = true;
    return harness;
  }

  // The windows as the entry makes them; the device list then shows the true state of the network.
  ui::TForm1& Start(const DevicesSetup& setup = {}) {
    if (!HasHarness()) Make(setup);
    h().StartUp();
    return h().Form1();
  }

  std::vector<devices::DeviceRow> Rows() {
    std::vector<devices::DeviceRow> rows;
    for (int i = 0; i < form().lv1.RowCount(); ++i) rows.push_back(ui::ReadDeviceRow(form().lv1, i));
    return rows;
  }
};

}  // namespace qlx::testing
