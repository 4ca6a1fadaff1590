#pragma once
// GoogleTest glue for the headless window backend: script faults become test failures, and answers the
// program never asked for fail the test at its end.
#include <gtest/gtest.h>

#include "support/widgets_headless_backend.h"

namespace qlx::testing {

inline void ReportWidgetFaultsToGtest(HeadlessBackend& backend) {
  backend.SetFailureReporter([](const std::string& message) { ADD_FAILURE() << message; });
}

// A fixture with a headless backend whose script must be used up by the end of each test.
class HeadlessWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override { ReportWidgetFaultsToGtest(ui); }
  void TearDown() override {
    EXPECT_EQ(ui.PendingAnswers(), 0u) << "scripted answers for modal windows or message boxes were never used";
  }

  HeadlessBackend ui;
};

}  // namespace qlx::testing
