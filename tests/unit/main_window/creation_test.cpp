// The main window as it is made: its fixed design, what its creation reads and decides, the start
// modes, the settings file at the end of the run.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "devices/device_monitor.h"
#include "ui/program/startup_error.h"
#include "main_window_fixture.h"
#include "texts/shown_texts.h"

namespace qlx::testing {
namespace {

using widgets::Alignment;
using widgets::Color;
using widgets::SystemColor;

TEST_F(MainWindowTest, ConstructedWindowCarriesItsDesign) {
  // Make() prepares the harness without starting it. Building a TForm1 directly over its app
  // checks the values the constructor alone sets, before any start-up code runs.
  Make();
  ui::TForm1 design(*h().app);

  EXPECT_EQ(design.Caption(), "Quillox");
  EXPECT_EQ(design.GetBorderStyle(), widgets::BorderStyle::Single);
  EXPECT_EQ(design.GetBorderIcons(), (widgets::BorderIcons{true, true, false}));
  EXPECT_EQ(design.GetFont().face, "Segoe UI");
  EXPECT_EQ(design.GetFont().pixelHeight, 15);
  EXPECT_TRUE(design.KeyPreview());
  EXPECT_TRUE(design.ShowInTaskbar());

  EXPECT_EQ(design.btn4.GetFont().pixelHeight, 13);
  EXPECT_EQ(design.btn3.GetFont().face, "Tahoma");
  EXPECT_EQ(design.btn3.GetFont().pixelHeight, 11);

  EXPECT_TRUE(design.lv1.RowSelect());
  EXPECT_TRUE(design.lv1.ReadOnly());
  EXPECT_FALSE(design.lv1.ColumnClick());
  EXPECT_FALSE(design.lv1.TabStop());
  EXPECT_FALSE(design.lv1.ShowHint());
  EXPECT_EQ(design.lv1.SmallImages(), &design.il1);
  EXPECT_EQ(design.lv1.GetPopupMenu(), &design.pm1);
  // ASSERT rather than EXPECT, so the Column(1) and Column(2) reads below stay in range.
  ASSERT_EQ(design.lv1.ColumnCount(), 3);
  EXPECT_EQ(design.lv1.Column(0).caption, "");
  EXPECT_EQ(design.lv1.Column(1).alignment, Alignment::Center);
  EXPECT_EQ(design.lv1.Column(2).alignment, Alignment::Center);

  // Both overlays begin hidden, in italic grey on the window colour. Start-up and the layouts show
  // or hide them later.
  for (const widgets::StaticText* overlay : {&design.txt1, &design.txt2}) {
    EXPECT_FALSE(overlay->Visible()) << overlay->Name();
    EXPECT_TRUE(overlay->GetFont().italic) << overlay->Name();
    EXPECT_EQ(overlay->GetFont().color, Color::System(SystemColor::ButtonShadow)) << overlay->Name();
    EXPECT_EQ(overlay->GetColor(), Color::System(SystemColor::Window)) << overlay->Name();
  }
  EXPECT_EQ(design.txt2.Caption(), "L o a d i n g . . .");
  EXPECT_FALSE(design.btnHide.Visible());
  EXPECT_FALSE(design.grp1.Visible());
  EXPECT_FALSE(design.btnRestart.Enabled());
  EXPECT_EQ(design.lbl1.GetCursor(), widgets::Cursor::HandPoint);
  EXPECT_EQ(design.lbl2.GetCursor(), widgets::Cursor::HandPoint);

  // btnRun2 keeps its own name as its caption and sits off the window at Left -100.
  EXPECT_EQ(design.btnRun2.Caption(), "btnRun2");
  EXPECT_EQ(design.btnRun2.Left(), -100);

  // The timer is built disabled with a 5500 ms interval. Later tests advance the clock by exactly
  // that much to reach one tick.
  EXPECT_EQ(design.tmr1.Interval(), 5500u);
  EXPECT_FALSE(design.tmr1.Enabled());
  EXPECT_FALSE(design.Show1.Enabled());
  EXPECT_EQ(design.mniN2.Caption(), "-");
  EXPECT_EQ(design.cltrycn1.GetPopupMenu(), &design.pm2);
  EXPECT_TRUE(design.cltrycn1.MinimizeToTray());
  // The icon goes up with the start-up display, once every control exists.
  EXPECT_FALSE(design.cltrycn1.Visible());
  EXPECT_EQ(design.cltrycn1.Hint(), "Quillox");
  EXPECT_FALSE(design.cltrycn1.GetIcon().empty());
}

TEST_F(MainWindowTest, SleepAndSettingsButtonsReleaseEachOtherAndMayBothBeUp) {
  Make();
  ui::TForm1 design(*h().app);
  // Both SetDown calls succeed. Pressing btnset releases btnchk, and btnset can then be raised as
  // well, so neither has to stay down.
  ASSERT_TRUE(design.btnchk.SetDown(true));
  ASSERT_TRUE(design.btnset.SetDown(true));
  EXPECT_FALSE(design.btnchk.Down());
  EXPECT_TRUE(design.btnset.SetDown(false));
  EXPECT_FALSE(design.btnset.Down());
}

TEST_F(MainWindowTest, RunningAccessPointLeavesTheListEnabledOnWhite) {
  // The default host is started, so after start-up the button offers Stop and the list stays
  // enabled. No earlier device count has been recorded yet.
  ui::TForm1& f = Start();
  EXPECT_EQ(f.btn4.Caption(), ui::shown::status::kStop);
  EXPECT_TRUE(f.lv1.Enabled());
  EXPECT_EQ(f.lv1.GetColor(), Color::System(SystemColor::Window));
  EXPECT_EQ(f.Owner().Devices().PreviousCount(), std::nullopt);
  EXPECT_FALSE(f.ExitRequested());
}

TEST_F(MainWindowTest, StoppedAccessPointGreysTheListAndHidesTheOverlays) {
  // Make returns the harness, so the host can be stopped before Start runs the start-up.
  Make().host.started = false;
  ui::TForm1& f = Start();
  EXPECT_EQ(f.btn4.Caption(), ui::shown::status::kStart);
  EXPECT_FALSE(f.lv1.Enabled());
  EXPECT_EQ(f.lv1.GetColor(), Color::Rgb(238, 238, 238));
  EXPECT_FALSE(f.txt1.Visible());
  EXPECT_FALSE(f.txt2.Visible());
}

// lbl7 holds the configuration state. It reads "4" when the network is configured or when FStart=0
// marks a later start. Only a first start on an unconfigured network shows the welcome window and
// leaves "2".
TEST_F(MainWindowTest, ConfigurationStateFollowsFirstStartAndNetworkName) {
  struct Case {
    const char* name;
    std::optional<std::string> settings;
    bool networkConfigured;
    std::string lbl7;
    bool welcome;
  };
  const Case cases[] = {
      {"configured network", std::nullopt, true, "4", false},
      {"not the first start", "[Profile]\r\nFStart=0\r\n", false, "4", false},
      // The welcome window shows at the first show, which leaves the state at "2".
      {"first start without a name", std::nullopt, false, "2", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppHarness& harness = Make(WithSettings(c.settings));
    harness.host.started = false;
    harness.host.configured = c.networkConfigured;
    // ExpectModal queues the one modal answer the welcome window needs. PendingAnswers() being 0
    // afterwards proves it was shown, and that no other case used up an answer.
    if (c.welcome) harness.ui.ExpectModal("TForm4");
    harness.StartUp();
    EXPECT_EQ(harness.ui.PendingAnswers(), 0u);
    EXPECT_EQ(form().lbl7.Caption(), c.lbl7);
    // btn4 shows its hint exactly when the state is not "4".
    EXPECT_EQ(form().btn4.ShowHint(), c.lbl7 != "4");
    EXPECT_EQ(form().Welcome(), c.welcome ? ui::TForm1::WelcomeState::Shown : ui::TForm1::WelcomeState::NeverDue);
  }
}

TEST_F(MainWindowTest, LanguageLabelStartsFromTheStoredSetting) {
  Make(WithSettings("[Setting]\r\nLanguage=Русский\r\n"));
  // Only the windows are created, without StartUp. The label already holds the stored text and
  // IsEnglish is already false.
  h().CreateWindows();
  // Before the sweep the label already holds the stored value, afterwards the normalised one.
  EXPECT_EQ(form().lbl8.Caption(), "Русский");
  EXPECT_FALSE(form().IsEnglish());
}

TEST_F(MainWindowTest, UnusableSettingsFileStopsTheStartNamingTheDataFolder) {
  AppHarness& harness = Make(WithSettings("[Setting]\r\nLanguage=English\r\n"));
  // The settings file exists but cannot be read. Creation must throw StartupFailure naming the
  // data folder, and FAIL catches a start that carries on.
  harness.files.faults.lockedForReading = true;
  try {
    harness.CreateWindows();
    FAIL() << "the start went on without a settings file";
  } catch (const ui::StartupFailure& failure) {
    EXPECT_EQ(failure.DataFolder(), AppHarness::kDataDirectory);
  }
}

TEST_F(MainWindowTest, MissingSettingsFileIsMadeAtCreation) {
  Make();
  // With no settings file, creation writes one.
  h().CreateWindows();
  EXPECT_TRUE(h().files.FileExists(AppHarness::kSettingsPath));
  // The data folder was kept from other users before the settings file was made in it.
  ASSERT_EQ(h().files.keptFromOtherUsers.size(), 1u);
  EXPECT_EQ(h().files.keptFromOtherUsers[0].folder, AppHarness::kDataDirectory);
  EXPECT_EQ(h().files.keptFromOtherUsers[0].filesThen.count(AppHarness::kSettingsPath), 0u);
}

TEST_F(MainWindowTest, SettingsFileIsLeftReadOnlyAtTheEndOfTheRun) {
  Start();
  // The read-only flag is cleared in the middle of the run. Destroying the app must set it again.
  ASSERT_TRUE(h().files.SetReadOnly(AppHarness::kSettingsPath, false));
  h().app.reset();
  EXPECT_EQ(h().files.IsReadOnly(AppHarness::kSettingsPath), std::optional<bool>(true));
}

TEST_F(MainWindowTest, StartModeFollowsTheFirstArgumentExactly) {
  struct Case {
    std::optional<std::string> argument;
    bool hidden;
  };
  // Only the exact lower-case "runhide" starts hidden. "RUNHIDE" and "runhide2" start shown, as
  // does having no argument.
  const Case cases[] = {{std::nullopt, false}, {"runhide", true}, {"RUNHIDE", false}, {"runhide2", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument.value_or("(none)"));
    Make(WithArgument(c.argument));
    ui::TForm1& f = Start();
    EXPECT_EQ(f.Visible(), !c.hidden);
    EXPECT_EQ(f.HiddenInTray(), c.hidden);
    EXPECT_EQ(f.StopMonitorAfterTick(), c.hidden);
    // The tray menu offers to show the window exactly while it is hidden.
    EXPECT_EQ(f.Show1.Enabled(), c.hidden);
    // The tray icon and its hint appear in every mode, and btnRun2 is never shown.
    EXPECT_TRUE(f.cltrycn1.Visible());
    EXPECT_FALSE(f.btnRun2.Visible());
    EXPECT_EQ(f.cltrycn1.Hint(), "Quillox");
    // A hidden start polls once at once; nothing polls at a shown start before the timer.
    EXPECT_EQ(f.MonitorRanOnce(), c.hidden);
  }
}

TEST_F(MainWindowTest, HiddenStartStopsTheMonitorAtItsFirstTimerTick) {
  Make(WithArgument("runhide"));
  ui::TForm1& f = Start();
  // Enabling the timer and advancing by one full interval (5500 ms) fires exactly one tick. That
  // tick turns the timer off and clears the stop flag.
  f.tmr1.SetEnabled(true);
  h().ui.Clock().Advance(5500);
  EXPECT_FALSE(f.tmr1.Enabled());
  EXPECT_FALSE(f.StopMonitorAfterTick());
}

TEST_F(MainWindowTest, WindowIsCentredOnTheDesktop) {
  ui::TForm1& f = Start();
  // The default desktop is 1366x768. Centres are compared in halves of pixels and allowed one
  // pixel of rounding.
  EXPECT_NEAR(f.Left() + f.Width() / 2.0, 1366 / 2.0, 1.0);
  EXPECT_NEAR(f.Top() + f.Height() / 2.0, 768 / 2.0, 1.0);
}

// The start-up pass asks each console question once: the status answer gives both the running state
// and whether the network has a name; one ipconfig answer gives both the adapter list and the hosted
// adapter's address prefix.
TEST_F(MainWindowTest, StartUpAsksEachConsoleQuestionOnce) {
  // Both a first start and a later start are covered, running and stopped. Whichever path start-up
  // takes, it must ask each question once.
  struct Case {
    const char* name;
    std::optional<std::string> settings;
    bool started;
  } cases[] = {
      {"first start, stopped", std::nullopt, false},
      {"first start, running", std::nullopt, true},
      {"later start, stopped", "[Profile]\r\nFStart=0\r\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppHarness& harness = Make(WithSettings(c.settings));
    harness.host.started = c.started;
    Start();
    int statusAnswers = 0;
    int ipconfigAnswers = 0;
    // The runner logs every command run. A status query counts only when its outputName is "QLX",
    // and every ipconfig run counts.
    for (const HostsimRunner::Run& run : harness.runner.runs()) {
      if (run.commandLine == "netsh wlan show hostednetwork" && run.outputName == "QLX") ++statusAnswers;
      if (run.commandLine == "ipconfig") ++ipconfigAnswers;
    }
    EXPECT_EQ(statusAnswers, 1);
    EXPECT_EQ(ipconfigAnswers, 1);
    // And the answers still reach everything that asked.
    EXPECT_EQ(form().IsRunning(), c.started);
    EXPECT_TRUE(form().IsConfigured());
    EXPECT_GT(form().cbbAdapter.Items().size(), 1u);
    EXPECT_EQ(form().Owner().Devices().HostedPrefix(), c.started ? "192.168.137." : "0.0.0.0");
  }
}

}  // namespace
}  // namespace qlx::testing
