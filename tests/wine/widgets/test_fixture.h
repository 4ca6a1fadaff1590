#pragma once
// Each test gets a backend and a realized, shown test form. A handler failure that the window procedure
// stopped fails the test at its end, unless the test read it from `trace` and cleared it.
#include <gtest/gtest.h>

#include <memory>

#include "support/recording_trace.h"
#include "support/widgets_gtest.h"
#include "test_form.h"

namespace qlx::widgets::wine_test {

class RealWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TestForm>(backend);
    backend.SetMainForm(form.get());
    form->Realize();
    form->Show();
    PumpFor(50);
  }
  void TearDown() override {
    form.reset();
    testing::ExpectNoHandlerFailures(trace);
  }

  testing::RecordingTrace trace;
  win32::Win32Backend backend{trace};
  std::unique_ptr<TestForm> form;
};

}  // namespace qlx::widgets::wine_test
