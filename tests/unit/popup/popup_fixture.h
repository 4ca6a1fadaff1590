#pragma once
// The whole program over the console simulator on the harness's 1366 x 768 desktop, for tests of the
// connections pop-up. Rows are given to the pop-up directly or put into the main window's device
// list, so these tests do not depend on what a discovery pass finds.
#include <functional>
#include <string>
#include <vector>

#include "devices/device_row.h"
#include "ui/popup/tform9.h"
#include "support/program_test.h"
#include "ui/main_window/tform1.h"

namespace qlx::testing {

class PopupTest : public ProgramTest {
 protected:
  // Creates the windows; the settings file, the simulator and the desktop are set before.
  AppHarness& Start(AppHarnessOptions options = {}) {
    AppHarness& harness = MakeHarness(std::move(options));
    configure(harness);
    harness.StartUp();
    return harness;
  }

  ui::TForm9& popup() { return h().Form9(); }

  // What runs on the harness before the windows are created.
  std::function<void(AppHarness&)> configure = [](AppHarness&) {};

  static devices::DeviceRow Device(int n) {
    const std::string digits = (n < 10 ? "0" : "") + std::to_string(n);
    return {0, "192.168.137." + std::to_string(100 + n), "Device " + std::to_string(n),
            "aa:bb:cc:dd:ee:" + digits};
  }
  static std::vector<devices::DeviceRow> Devices(int count) {
    std::vector<devices::DeviceRow> rows;
    for (int i = 0; i < count; ++i) rows.push_back(Device(i));
    return rows;
  }
};

}  // namespace qlx::testing
