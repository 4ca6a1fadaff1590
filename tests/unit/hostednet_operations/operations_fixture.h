#pragma once
// The whole program over the simulated console, started hidden in the tray so that no window of its
// own start-up asks for an answer; the tests then set the simulated host, act on the main window and
// read what the windows, the simulator and the fakes show.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "texts/language.h"
#include "hostednet/data_directory.h"
#include "support/app_harness.h"
#include "support/temp_dir.h"
#include "support/widgets_clip_writer.h"
#include "support/widgets_gtest.h"
#include "ui/main_window/tform1.h"
#include "ui/warning/tform2.h"

namespace qlx::testing {

class OperationsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (h) {
      EXPECT_EQ(h->ui.PendingAnswers(), 0u) << "a window or message box the test expected was not shown";
    }
  }

  // Builds and starts the program with the console of `language` and the given interface language.
  void Start(hostsim::Language language = hostsim::Language::Russian, std::string_view uiLanguage = "English") {
    AppHarnessOptions options;
    options.consoleLanguage = language;
    options.firstArgument = "runhide";
    h = std::make_unique<AppHarness>(options);
    ReportWidgetFaultsToGtest(h->ui);
    h->ui.RecordForwarding(recordForwarding);
    h->CreateWindows();
    form().SetLanguage(ui::LanguageOf(std::string(uiLanguage)));
    mark_ = h->runner.runs().size();
  }

  ui::TForm1& form() { return h->Form1(); }
  hostsim::HostState& host() { return h->host; }

  // Command lines run since the program finished starting (or since the last Forget()).
  std::vector<std::string> Commands() const {
    std::vector<std::string> lines;
    const auto& runs = h->runner.runs();
    for (size_t i = mark_; i < runs.size(); ++i) lines.push_back(runs[i].commandLine);
    return lines;
  }
  const std::vector<HostsimRunner::Run> Runs() const {
    return {h->runner.runs().begin() + static_cast<std::ptrdiff_t>(mark_), h->runner.runs().end()};
  }
  size_t CountOf(std::string_view commandLine) const {
    size_t count = 0;
    for (const std::string& line : Commands()) count += line == commandLine ? 1 : 0;
    return count;
  }
  void Forget() { mark_ = h->runner.runs().size(); }

  // The scratch file's content; nothing when it does not exist.
  std::optional<std::string> Scratch(std::string_view name) const {
    return h->files.Content(std::string(AppHarness::kDataDirectory) + "/" + std::string(name));
  }
  void PutScratch(std::string_view name, std::string_view bytes) {
    h->files.Put(std::string(AppHarness::kDataDirectory) + "/" + std::string(name), bytes);
  }

  // Answers the next warning window and keeps the first line it showed.
  void ExpectWarning() {
    h->ui.ExpectModal("TForm2", [this](widgets::Form&) { warnings.push_back(h->Form2().lbl1.Caption()); });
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
  std::unique_ptr<AppHarness> h;
  std::vector<std::string> warnings;

 private:
  size_t mark_ = 0;
  TempDir clipFolder_;
};

}  // namespace qlx::testing
