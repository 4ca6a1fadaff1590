#pragma once
// The whole program over the console simulator, started as the entry starts it, for tests of the
// main window. The simulator's access point runs unless a test says otherwise, so the status the
// main window shows is the true one whether or not the status evaluation has much to do.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/app.h"
#include "support/app_harness.h"
#include "support/widgets_gtest.h"
#include "ui/main_window/tform1.h"

namespace qlx::testing {

inline AppHarnessOptions WithSettings(std::optional<std::string> settingsText) {
  AppHarnessOptions options;
  options.settingsText = std::move(settingsText);
  return options;
}

inline AppHarnessOptions WithArgument(std::optional<std::string> firstArgument) {
  AppHarnessOptions options;
  options.firstArgument = std::move(firstArgument);
  return options;
}

class MainWindowTest : public ::testing::Test {
 protected:
  // The harness before any window exists: set the simulator, the settings file or the desktop first.
  AppHarness& Make(AppHarnessOptions options = {}, widgets::Size desktop = {1366, 768}) {
    harness_ = std::make_unique<AppHarness>(std::move(options));
    ReportWidgetFaultsToGtest(harness_->ui);
    harness_->ui.SetScreen(HeadlessBackend::DesktopOf(desktop.width, desktop.height));
    harness_->host.started = true;
    return *harness_;
  }

  // Creates the windows in their order; the device dialog's creation runs the start-up display step
  // (it runs once per run, so calling it here as well changes nothing once the dialog does it).
  ui::TForm1& Start() {
    if (!harness_) Make();
    harness_->CreateWindows();
    harness_->Form1().StartDisplay();
    return harness_->Form1();
  }

  AppHarness& h() { return *harness_; }
  ui::TForm1& form() { return harness_->Form1(); }

  void TearDown() override {
    if (harness_) {
      EXPECT_EQ(harness_->ui.PendingAnswers(), 0u) << "scripted answers were never used";
    }
  }

 private:
  std::unique_ptr<AppHarness> harness_;
};

}  // namespace qlx::testing
