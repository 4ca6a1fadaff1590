#pragma once
// The whole program over the simulated console, started hidden in the tray so that no window of its
// own start-up asks for an answer; the tests then set the simulated host, act on the main window and
// read what the windows, the simulator and the fakes show.
#include <string>
#include <string_view>
#include <vector>

#include "texts/language.h"
#include "hostednet/data_directory.h"
#include "support/program_test.h"
#include "support/temp_dir.h"
#include "support/widgets_clip_writer.h"
#include "ui/main_window/tform1.h"
#include "ui/warning/tform2.h"

namespace qlx::testing {

class OperationsTest : public ProgramTest {
 protected:
  // Builds and starts the program with the console of `language` and the given interface language;
  // Commands() and Runs() then hold what ran after the start.
  void Start(hostsim::Language language = hostsim::Language::Russian, std::string_view uiLanguage = "English") {
    AppHarnessOptions options = WithArgument("runhide");
    options.consoleLanguage = language;
    AppHarness& harness = MakeHarness(std::move(options));
    harness.ui.RecordForwarding(recordForwarding);
    harness.StartUp();
    form().SetLanguage(ui::LanguageOf(uiLanguage));
    ForgetRuns();
  }

  hostsim::HostState& host() { return h().host; }

  // Answers the next warning window and keeps the first line it showed.
  void ExpectWarning() {
    h().ui.ExpectModal("TForm2", [this](widgets::Form&) { warnings.push_back(h().Form2().lbl1.Caption()); });
  }

  // Gives the access-point animation a real clip, so that playing and rewinding can be seen.
  void GiveAni1AClip() {
    const std::string path = clipFolder_.File("L.avi");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    const std::string clip = MakeTestClip(8, 8, 20);
    std::fwrite(clip.data(), 1, clip.size(), file);
    std::fclose(file);
    ASSERT_TRUE(form().ani1.Open(path));
    form().ani1.SetStartFrame(1);
    form().ani1.SetStopFrame(20);
    form().ani1.SetRepetitions(5);
  }

  // Whether the backend records what the controls forward (set before Start).
  bool recordForwarding = false;
  std::vector<std::string> warnings;

 private:
  TempDir clipFolder_;
};

}  // namespace qlx::testing
