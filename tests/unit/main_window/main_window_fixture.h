#pragma once
// The whole program over the console simulator, started as the entry starts it, for tests of the
// main window. The simulator's access point runs unless a test says otherwise, so the status the
// main window shows is the true one whether or not the status evaluation has much to do.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/app.h"
#include "support/app_harness.h"
#include "support/app_test.h"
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

class MainWindowTest : public AppTest {
 protected:
  AppHarness& Make(AppHarnessOptions options = {}, widgets::Size desktop = {1366, 768}) {
    AppHarness& harness = MakeHarness(std::move(options));
    harness.ui.SetScreen(HeadlessBackend::DesktopOf(desktop.width, desktop.height));
    return harness;
  }

  // Creates the windows in their order; the device dialog's creation runs the start-up display step
  // (it runs once per run, so calling it here as well changes nothing once the dialog does it).
  ui::TForm1& Start() {
    if (!HasHarness()) Make();
    h().CreateWindows();
    h().Form1().StartDisplay();
    return h().Form1();
  }
};

}  // namespace qlx::testing
