#pragma once
// A GoogleTest fixture holding one whole program (AppHarness) per test: window-layer faults fail the
// test, the simulator's access point runs unless a test says otherwise, and scripted answers for modal
// windows that were never used and handler failures the window layer stopped fail the test at its end.
#include <gtest/gtest.h>

#include <memory>

#include "support/app_harness.h"
#include "support/widgets_gtest.h"
#include "ui/main_window/tform1.h"

namespace qlx::testing {

class AppTest : public ::testing::Test {
 protected:
  // The harness before any window exists; set the simulator, the settings file or the desktop next.
  AppHarness& MakeHarness(AppHarnessOptions options) {
    harness_ = std::make_unique<AppHarness>(std::move(options));
    ReportWidgetFaultsToGtest(harness_->ui);
    harness_->host.started = true;
    return *harness_;
  }
  bool HasHarness() const { return harness_ != nullptr; }

  AppHarness& h() { return *harness_; }
  ui::TForm1& form() { return harness_->Form1(); }

  void TearDown() override {
    if (harness_) {
      EXPECT_EQ(harness_->ui.PendingAnswers(), 0u) << "scripted answers were never used";
      ExpectNoHandlerFailures(harness_->trace);
    }
  }

 private:
  std::unique_ptr<AppHarness> harness_;
};

}  // namespace qlx::testing
