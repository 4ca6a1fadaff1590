// Showing, closing into the tray, minimizing, restoring, exiting and the second start, as the user
// does them.
#include <gtest/gtest.h>

#include <string>

#include "devices/device_monitor.h"
#include "main_window_fixture.h"
#include "ui/settings_dialog/tform3.h"
#include "ui/sleep/tform6.h"
#include "ui/welcome/tform4.h"

namespace qlx::testing {
namespace {

TEST_F(MainWindowTest, CloseButtonHidesTheWindowIntoTheTrayAndStopsTheMonitor) {
  ui::TForm1& f = Start();
  f.tmr1.SetEnabled(true);
  f.CloseBox();
  EXPECT_FALSE(f.Visible());
  EXPECT_FALSE(f.ShowInTaskbar());
  EXPECT_FALSE(f.tmr1.Enabled());
  EXPECT_TRUE(f.HiddenInTray());
  EXPECT_TRUE(f.Show1.Enabled());
  EXPECT_TRUE(f.cltrycn1.Visible());
  EXPECT_FALSE(h().ui.Terminated());
}

TEST_F(MainWindowTest, CloseButtonDuringSleepModeChangesNothing) {
  ui::TForm1& f = Start();
  // The monitor has ticked by the time the user can switch sleep mode on; otherwise the close would
  // run the first tick, which in sleep mode hides the window into the tray.
  f.RunMonitorTickNow();
  f.tmr1.SetEnabled(true);
  ASSERT_TRUE(f.btnchk.SetDown(true));
  f.CloseBox();
  EXPECT_TRUE(f.Visible());
  EXPECT_TRUE(f.tmr1.Enabled());
  EXPECT_FALSE(f.HiddenInTray());
  EXPECT_FALSE(h().ui.Terminated());
}

TEST_F(MainWindowTest, RestoreAfterCloseBringsBackTheButtonAndTheMonitorPerAutoUpdate) {
  for (const bool autoUpdate : {true, false}) {
    SCOPED_TRACE(autoUpdate ? "auto-update on" : "auto-update off");
    Make();
    ui::TForm1& f = Start();
    h().Form3().chk3.SetChecked(autoUpdate);
    f.CloseBox();
    f.Owner().Devices().SetPreviousCount(2);
    f.cltrycn1.DoubleClick();
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(f.ShowInTaskbar());
    EXPECT_FALSE(f.HiddenInTray());
    EXPECT_EQ(f.tmr1.Enabled(), autoUpdate);
    // The first scan after the restore announces nobody.
    EXPECT_EQ(f.Owner().Devices().PreviousCount(), std::nullopt);
    EXPECT_FALSE(f.Show1.Enabled());
  }
}

TEST_F(MainWindowTest, DoubleClickOnTheIconWhileTheWindowIsShownDoesNothing) {
  ui::TForm1& f = Start();
  f.lv1.AddRow({"192.168.137.5", 1, {"phone"}});
  f.cltrycn1.DoubleClick();
  EXPECT_EQ(f.lv1.RowCount(), 1);
  EXPECT_TRUE(f.Visible());
}

TEST_F(MainWindowTest, RestoredWindowShowsTheLoadingTextOnlyForAnEmptyListOfARunningPoint) {
  ui::TForm1& f = Start();
  h().Form3().chk3.SetChecked(false);
  f.CloseBox();
  f.cltrycn1.DoubleClick();
  // The list was emptied for the restore, the access point runs: something is being loaded.
  EXPECT_EQ(f.lv1.RowCount(), 0);
  EXPECT_TRUE(f.txt2.Visible());
  EXPECT_FALSE(f.txt1.Visible());
}

// Stored with "Auto-update" off and the monitor running, so a minimize or a restore that set the
// monitor from that option instead of leaving it alone would switch it off.
TEST_F(MainWindowTest, MinimizeGoesToTheTrayAndKeepsTheMonitorRunning) {
  Make(WithSettings("[Setting]\r\nAuto-update=0\r\n"));
  ui::TForm1& f = Start();
  ASSERT_FALSE(f.AutoUpdateOptionOn());
  f.tmr1.SetEnabled(true);
  f.Minimize();
  EXPECT_FALSE(f.Visible());
  EXPECT_FALSE(f.ShowInTaskbar());
  EXPECT_TRUE(f.MinimizedToTray());
  EXPECT_TRUE(f.Show1.Enabled());
  EXPECT_TRUE(f.tmr1.Enabled());

  ASSERT_TRUE(f.Show1.Click());
  EXPECT_TRUE(f.Visible());
  EXPECT_FALSE(f.MinimizedToTray());
  EXPECT_TRUE(f.tmr1.Enabled());
  EXPECT_FALSE(f.Show1.Enabled());
}

// Win+M, "Show desktop" and other programs minimize the window without its minimize button; the
// window and the tray must end up as the button leaves them, and come back the same way.
TEST_F(MainWindowTest, EveryWayOfMinimizingEndsInTheTrayLikeTheMinimizeButton) {
  struct Case {
    const char* route;
    void (*minimize)(ui::TForm1&);
  };
  const Case cases[] = {
      {"the minimize button or the window menu", [](ui::TForm1& f) { f.Minimize(); }},
      {"the system (minimize all, another program)", [](ui::TForm1& f) { f.NotifyMinimized(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    Make();
    ui::TForm1& f = Start();
    f.tmr1.SetEnabled(true);
    c.minimize(f);
    EXPECT_FALSE(f.Visible());
    EXPECT_FALSE(f.ShowInTaskbar());
    EXPECT_EQ(f.GetWindowState(), widgets::WindowState::Normal);
    EXPECT_TRUE(f.cltrycn1.Visible());
    EXPECT_TRUE(f.MinimizedToTray());
    EXPECT_FALSE(f.HiddenInTray());
    EXPECT_TRUE(f.Show1.Enabled());
    EXPECT_TRUE(f.tmr1.Enabled());

    ASSERT_TRUE(f.Show1.Click());
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(f.ShowInTaskbar());
    EXPECT_FALSE(f.MinimizedToTray());
  }
}

TEST_F(MainWindowTest, MinimizeDuringSleepModeIsNotMarked) {
  ui::TForm1& f = Start();
  ASSERT_TRUE(f.btnchk.SetDown(true));
  f.Minimize();
  EXPECT_FALSE(f.MinimizedToTray());
}

TEST_F(MainWindowTest, RestoreFromSleepModeCancelsItAndItsCountdown) {
  ui::TForm1& f = Start();
  ASSERT_TRUE(f.btnchk.SetDown(true));
  f.cltrycn1.HideMainForm();
  f.Show1.SetEnabled(true);
  h().app->Form6().Show();
  h().app->Form6().tmr1.SetEnabled(true);

  ASSERT_TRUE(f.Show1.Click());
  EXPECT_FALSE(f.btnchk.Down());
  EXPECT_FALSE(h().app->Form6().Visible());
  EXPECT_FALSE(h().app->Form6().tmr1.Enabled());
  EXPECT_TRUE(f.Visible());
  EXPECT_TRUE(f.cltrycn1.Visible());
}

TEST_F(MainWindowTest, ExitFromTheTrayMenuOrAnotherProgramEndsTheProgram) {
  struct Way {
    const char* name;
    void (*exit)(ui::TForm1&);
  };
  // Another program's request (the uninstaller's) must end the program where a close request only
  // hides it, in sleep mode too.
  const Way ways[] = {
      {"the tray menu's Exit", [](ui::TForm1& f) { ASSERT_TRUE(f.mniExit1.Click()); }},
      {"another program's request", [](ui::TForm1& f) { f.NotifyExitRequested(); }},
  };
  struct State {
    const char* name;
    void (*enter)(ui::TForm1&);
  };
  const State states[] = {
      {"shown", [](ui::TForm1&) {}},
      {"closed to the tray", [](ui::TForm1& f) { f.CloseBox(); }},
      {"sleep mode", [](ui::TForm1& f) {
         f.RunMonitorTickNow();
         ASSERT_TRUE(f.btnchk.SetDown(true));
       }},
  };
  for (const Way& way : ways) {
    for (const State& state : states) {
      SCOPED_TRACE(std::string(way.name) + ", " + state.name);
      Make();
      ui::TForm1& f = Start();
      state.enter(f);
      ASSERT_FALSE(h().ui.Terminated());
      way.exit(f);
      EXPECT_TRUE(f.ExitRequested());
      EXPECT_FALSE(f.Visible());
      EXPECT_TRUE(h().ui.Terminated());
    }
  }
}

TEST_F(MainWindowTest, SecondStartBringsTheWindowBack) {
  struct Case {
    const char* name;
    void (*hide)(ui::TForm1&);
  };
  const Case cases[] = {
      {"shown", [](ui::TForm1&) {}},
      {"closed to the tray", [](ui::TForm1& f) { f.CloseBox(); }},
      {"minimized to the tray", [](ui::TForm1& f) { f.Minimize(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make();
    ui::TForm1& f = Start();
    c.hide(f);
    // The second instance clicks the hidden button by message.
    ASSERT_FALSE(f.btnRun2.Visible());
    ASSERT_TRUE(f.btnRun2.Click());
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(f.ShowInTaskbar());
    EXPECT_FALSE(f.HiddenInTray());
    EXPECT_FALSE(f.MinimizedToTray());
    EXPECT_FALSE(f.Show1.Enabled());
  }
}

TEST_F(MainWindowTest, SecondStartRestoresAProgramStartedHidden) {
  Make(WithArgument("runhide"));
  ui::TForm1& f = Start();
  ASSERT_FALSE(f.Visible());
  ASSERT_TRUE(f.btnRun2.Click());
  EXPECT_TRUE(f.Visible());
  EXPECT_FALSE(f.HiddenInTray());
}

TEST_F(MainWindowTest, FirstAltReleaseRepaintsTheTwoButtonsOncePerShow) {
  Make();
  h().ui.RecordForwarding(true);
  ui::TForm1& f = Start();
  auto repaints = [&] {
    int count = 0;
    for (const auto& change : h().ui.ForwardedChanges()) {
      if (change.aspect == widgets::Aspect::Repaint && (change.component == "btn4" || change.component == "btnRestart")) {
        ++count;
      }
    }
    return count;
  };
  h().ui.ClearForwarded();
  f.btn4.PressKey(widgets::keys::Return + 1);  // any other key
  EXPECT_EQ(repaints(), 0);
  f.btn4.PressKey(widgets::keys::Alt);
  EXPECT_EQ(repaints(), 2);
  f.btn4.PressKey(widgets::keys::Alt);
  EXPECT_EQ(repaints(), 2);

  f.CloseBox();
  f.cltrycn1.DoubleClick();
  f.btn4.PressKey(widgets::keys::Alt);
  EXPECT_EQ(repaints(), 4);
}

// A first start on a network without a name: the welcome window comes with the first show, and the
// user answers "Go to setting" in it.
void ExpectFirstStartWithGoToSetting(AppHarness& harness) {
  harness.host.configured = false;
  harness.ui.ExpectModal("TForm4", [](widgets::Form& welcome) { static_cast<ui::TForm4&>(welcome).btn1.Click(); });
}

TEST_F(MainWindowTest, WelcomeWindowShowsOnceAndLeadsToTheSettingsWhenAsked) {
  ExpectFirstStartWithGoToSetting(Make());
  h().ui.ExpectModal("TForm3");
  ui::TForm1& f = Start();
  EXPECT_EQ(h().ui.PendingAnswers(), 0u);
  EXPECT_EQ(f.Welcome(), ui::TForm1::WelcomeState::Shown);
  EXPECT_EQ(f.lbl7.Caption(), "2");
  EXPECT_TRUE(f.btn4.ShowHint());

  // Another restore shows no welcome window (an unexpected modal window would fail the test).
  f.CloseBox();
  f.cltrycn1.DoubleClick();
  EXPECT_EQ(h().ui.ModalLog().size(), 2u);
}

TEST_F(MainWindowTest, ConfigurationInTheWelcomeSettingsMarksTheNetworkConfigured) {
  ExpectFirstStartWithGoToSetting(Make());
  // The user gives the network a name and key in the settings dialog, and the system takes them.
  h().ui.ExpectModal("TForm3", [&](widgets::Form&) {
    ui::TForm3& dialog = h().Form3();
    dialog.edt1.SetText("Home");
    dialog.edt2.SetText("secret-key-1");
    dialog.edt3.SetText("secret-key-1");
    h().ui.ExpectMessage(widgets::ModalResult::Ok);
    EXPECT_TRUE(h().Form1().ApplyNetworkSettings());
  });
  ui::TForm1& f = Start();
  EXPECT_EQ(f.lbl7.Caption(), "4");
  EXPECT_FALSE(f.btn4.ShowHint());
  EXPECT_TRUE(f.IsConfigured());
}

TEST_F(MainWindowTest, LinksOpenTheSystemNetworkPagesWithoutAnOutputFile) {
  struct Case {
    widgets::Label ui::TForm1::*link;
    const char* command;
  };
  const Case cases[] = {{&ui::TForm1::lbl1, "control.exe /name Microsoft.NetworkAndSharingCenter"},
                        {&ui::TForm1::lbl2, "ncpa.cpl"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Make();
    ui::TForm1& f = Start();
    f.btnShow.Click();
    const std::size_t before = h().runner.runs().size();
    ASSERT_TRUE((f.*c.link).Click());
    ASSERT_EQ(h().runner.runs().size(), before + 1);
    EXPECT_EQ(h().runner.runs().back().commandLine, c.command);
    EXPECT_EQ(h().runner.runs().back().outputName, "");
  }
}

TEST_F(MainWindowTest, LinksUnderlineInNavyWhileHovered) {
  ui::TForm1& f = Start();
  for (widgets::Label* link : {&f.lbl1, &f.lbl2}) {
    SCOPED_TRACE(link->Name());
    link->MouseEnter();
    EXPECT_TRUE(link->GetFont().underline);
    EXPECT_EQ(link->GetFont().color, widgets::Color::Rgb(0, 0, 128));
    link->MouseLeave();
    EXPECT_FALSE(link->GetFont().underline);
    EXPECT_EQ(link->GetFont().color, widgets::Color::System(widgets::SystemColor::WindowText));
  }
}

}  // namespace
}  // namespace qlx::testing

namespace qlx::testing {
namespace {

TEST_F(MainWindowTest, AutomaticStartIsTriedAgainWhenTheWindowComesBack) {
  Make().host.started = false;
  ui::TForm1& f = Start();
  ASSERT_EQ(f.lbl7.Caption(), "4");
  f.CloseBox();
  h().Form3().chk4.SetChecked(true);
  f.cltrycn1.DoubleClick();
  bool started = false;
  for (const auto& run : h().runner.runs()) started = started || run.commandLine == "netsh wlan start hostednetwork";
  EXPECT_TRUE(started);
}

}  // namespace
}  // namespace qlx::testing
