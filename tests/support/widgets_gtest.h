#pragma once
// GoogleTest glue for the headless window backend: script faults become test failures, and answers the
// program never asked for fail the test at its end, as do handler failures the backend stopped (a test
// that expects one reads it from `trace` and clears it).
#include <gtest/gtest.h>

#include "support/recording_trace.h"
#include "support/widgets_headless_backend.h"

namespace qlx::testing {

inline void ReportWidgetFaultsToGtest(HeadlessBackend& backend) {
  backend.SetFailureReporter([](const std::string& message) { ADD_FAILURE() << message; });
}

inline void ExpectNoHandlerFailures(const RecordingTrace& trace) {
  for (const RecordingTrace::Entry& entry : trace.Entries()) {
    ADD_FAILURE() << "a handler failed: " << entry.where << ": " << entry.what;
  }
}

// A fixture with a headless backend whose script must be used up by the end of each test.
class HeadlessWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override { ReportWidgetFaultsToGtest(ui); }
  void TearDown() override {
    EXPECT_EQ(ui.PendingAnswers(), 0u) << "scripted answers for modal windows or message boxes were never used";
    ExpectNoHandlerFailures(trace);
  }

  RecordingTrace trace;
  HeadlessBackend ui{trace};
};

}  // namespace qlx::testing
