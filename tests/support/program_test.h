#pragma once
// The GoogleTest fixture of every test that runs the whole program (AppHarness). Window-layer faults
// fail the test, and so do scripted answers for modal windows and message boxes that a program never
// used, checked when the program is replaced and at the end of the test. It also gives what the
// program's tests keep asking of the fakes: the commands run since a mark, the scratch files of the
// data directory, and devices joining and leaving the simulated access point.
//
//   class SomeWindowTest : public ProgramTest {};
//   TEST_F(SomeWindowTest, ...) {
//     MakeHarness(WithSettings("[Setting]\r\nLanguage=English\r\n")).host.started = true;
//     h().CreateWindows();
//     form().btn4.Click();
//     EXPECT_EQ(CountOf("netsh wlan stop hostednetwork"), 1u);
//   }
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console_command.h"
#include "support/app_harness.h"
#include "support/widgets_gtest.h"
#include "ui/main_window/tform1.h"

namespace qlx::testing {

class ProgramTest : public ::testing::Test {
 protected:
  // A new program, in place of the test's earlier one, before any window exists: set the simulator,
  // the settings file or the desktop next, then create the windows.
  AppHarness& MakeHarness(AppHarnessOptions options = {}) {
    ExpectScriptUsedUp();
    harness_ = std::make_unique<AppHarness>(std::move(options));
    ReportWidgetFaultsToGtest(harness_->ui);
    mark_ = 0;
    return *harness_;
  }
  bool HasHarness() const { return harness_ != nullptr; }

  AppHarness& h() { return *harness_; }
  const AppHarness& h() const { return *harness_; }
  // The main window.
  ui::TForm1& form() { return harness_->Form1(); }

  void TearDown() override { ExpectScriptUsedUp(); }

  // ---- commands the program gave the runner since the program was made or ForgetRuns() ----------
  void ForgetRuns() { mark_ = h().runner.runs().size(); }
  std::vector<HostsimRunner::Run> Runs() const {
    const std::vector<HostsimRunner::Run>& runs = h().runner.runs();
    return {runs.begin() + static_cast<std::ptrdiff_t>(mark_), runs.end()};
  }
  std::vector<std::string> Commands() const {
    std::vector<std::string> lines;
    for (const HostsimRunner::Run& run : Runs()) lines.push_back(run.commandLine);
    return lines;
  }
  // How many times this exact command line ran.
  std::size_t CountOf(std::string_view commandLine) const {
    const std::vector<std::string> lines = Commands();
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), commandLine));
  }
  // How many times a program ran ("arp", "netsh", ...).
  int RunsOf(std::string_view program) const {
    int count = 0;
    for (const HostsimRunner::Run& run : Runs()) {
      if (run.parsed.ok() && hostsim::ProgramName(run.parsed.program) == program) ++count;
    }
    return count;
  }

  // ---- scratch files of the data directory -------------------------------------------------------
  // The file's content; nothing when it does not exist.
  std::optional<std::string> Scratch(std::string_view name) const { return h().files.Content(ScratchPath(name)); }
  void PutScratch(std::string_view name, std::string_view bytes) { h().files.Put(ScratchPath(name), bytes); }

  // ---- devices of the simulated access point -----------------------------------------------------
  // A device in range that has its address at once (an empty address: it never gets one).
  void AddClient(const std::string& mac, const std::string& address, const std::string& hostName = "") {
    std::vector<std::string> args = {"client", "add", mac, address.empty() ? "-" : address};
    if (!hostName.empty()) args.insert(args.end(), {"--name", hostName});
    ASSERT_EQ(h().runner.Control(args).exitCode, 0);
  }
  void RemoveClient(const std::string& mac) { ASSERT_EQ(h().runner.Control({"client", "remove", mac}).exitCode, 0); }

 private:
  static std::string ScratchPath(std::string_view name) {
    return std::string(AppHarness::kDataDirectory) + "/" + std::string(name);
  }
  void ExpectScriptUsedUp() {
    if (harness_) {
      EXPECT_EQ(harness_->ui.PendingAnswers(), 0u)
          << "scripted answers for modal windows or message boxes were never used";
      // A handler that failed is stopped and reported by the window layer; no test expects one unless
      // it says so.
      ExpectNoHandlerFailures(harness_->trace);
    }
  }

  std::unique_ptr<AppHarness> harness_;
  std::size_t mark_ = 0;
};

}  // namespace qlx::testing
