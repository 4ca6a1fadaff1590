#pragma once
// The whole program over the headless backend on the harness's 1366 x 768 desktop, with the language
// and the screen sizes the small windows read from the main window.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "texts/language.h"
#include "support/app_harness.h"
#include "support/widgets_gtest.h"
#include "ui/layout/screen_sizes.h"
#include "ui/main_window/tform1.h"

namespace qlx::testing {

class SmallWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReportWidgetFaultsToGtest(h.ui);
    h.CreateWindows();
    // What the main window's creation computes for this desktop (narrow width and tall height 333).
    h.Form1().sizes = ui::ScreenSizesFor(1366, 768);
    SetLanguage("English");
  }
  void TearDown() override {
    EXPECT_EQ(h.ui.PendingAnswers(), 0u) << "a modal window the test expected was never shown";
  }

  void SetLanguage(std::string_view languageLabel) { h.Form1().SetLanguage(ui::LanguageOf(std::string(languageLabel))); }

  AppHarness h;
};

}  // namespace qlx::testing
