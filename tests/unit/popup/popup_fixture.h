#pragma once
// The whole program over the console simulator on the harness's 1366 x 768 desktop, for tests of the
// connections pop-up. Rows are given to the pop-up directly or put into the main window's device
// list, so these tests do not depend on what a discovery pass finds.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devices/device_row.h"
#include "ui/popup/tform9.h"
#include "support/app_harness.h"
#include "support/widgets_gtest.h"
#include "ui/main_window/tform1.h"

namespace qlx::testing {

class PopupTest : public ::testing::Test {
 protected:
  // Creates the windows; the settings file, the simulator and the desktop are set before.
  AppHarness& Start(AppHarnessOptions options = {}) {
    harness_ = std::make_unique<AppHarness>(std::move(options));
    ReportWidgetFaultsToGtest(harness_->ui);
    configure(*harness_);
    harness_->CreateWindows();
    return *harness_;
  }

  void TearDown() override {
    if (harness_) {
      EXPECT_EQ(harness_->ui.PendingAnswers(), 0u) << "scripted answers were never used";
    }
  }

  AppHarness& h() { return *harness_; }
  ui::TForm9& popup() { return harness_->Form9(); }
  ui::TForm1& main() { return harness_->Form1(); }

  // What runs on the harness before the windows are created.
  std::function<void(AppHarness&)> configure = [](AppHarness&) {};

  // A settings file with these contents.
  static AppHarnessOptions WithSettings(const char* settingsText) {
    AppHarnessOptions options;
    options.settingsText = settingsText;
    return options;
  }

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

 private:
  std::unique_ptr<AppHarness> harness_;
};

}  // namespace qlx::testing
