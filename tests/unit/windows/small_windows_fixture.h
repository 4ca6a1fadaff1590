#pragma once
// The whole program over the headless backend on the harness's 1366 x 768 desktop, with the language
// and the screen sizes the small windows read from the main window.
#include <string>
#include <string_view>

#include "support/program_test.h"
#include "texts/language.h"
#include "ui/layout/screen_sizes.h"
#include "ui/main_window/tform1.h"

namespace qlx::testing {

class SmallWindowsTest : public ProgramTest {
 protected:
  void SetUp() override {
    AppHarness& harness = MakeHarness();
    // The desktop the sizes come from (narrow width and tall height 333).
    harness.ui.SetScreen(HeadlessBackend::DesktopOf(1366, 768));
    harness.StartUp();
    ui::ScreenSizes expected = ui::ScreenSizesFor(1366, 768);
    expected.TopShift = ui::TopShiftFor(768);  // fixed by the settings dialog's creation
    ASSERT_EQ(form().Sizes(), expected);
    SetLanguage("English");
  }

  void SetLanguage(std::string_view languageLabel) { form().SetLanguage(ui::LanguageOf(languageLabel)); }
};

}  // namespace qlx::testing
