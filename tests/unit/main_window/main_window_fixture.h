#pragma once
// The whole program over the console simulator, started as the entry starts it, for tests of the
// main window. The simulator's access point runs unless a test says otherwise, so the status the
// main window shows is the true one whether or not the status evaluation has much to do.
#include "support/program_test.h"
#include "ui/main_window/tform1.h"

namespace qlx::testing {

class MainWindowTest : public ProgramTest {
 protected:
  AppHarness& Make(AppHarnessOptions options = {}, widgets::Size desktop = {1366, 768}) {
    AppHarness& harness = MakeHarness(std::move(options));
    harness.host.started = true;
    harness.ui.SetScreen(HeadlessBackend::DesktopOf(desktop.width, desktop.height));
    return harness;
  }

  // Creates the windows in their order (the device dialog's creation runs the start-up display step),
  // then runs the start-up steps the display step posted to the message loop.
  ui::TForm1& Start() {
    if (!HasHarness()) Make();
    h().StartUp();
    return h().Form1();
  }
};

}  // namespace qlx::testing
