// Sleep mode in the whole program, on the virtual clock: the toggle, the information window, the
// monitor's sleep poll, the countdown with its action, and the ways sleep mode ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/settings_dialog/tform3.h"
#include "sleep/mode/sleep_mode.h"
#include "ui/sleep/tform6.h"
#include "ui/sleep/tform7.h"
#include "storage/settings_schema.h"
#include "storage/settings_store.h"
#include "support/program_test.h"
#include "ui/main_window/tform1.h"

namespace qlx::testing {
namespace {

// Tick advances the virtual clock by this much, enough for one monitor poll to fall due.
constexpr std::uint64_t kMonitorMs = 5500;

class SleepFlow : public ProgramTest {
 protected:
  // A configured, started network with two clients; lines for the [Setting] and [Profile] sections
  // ("InfoMode" on unless the test gives the profile lines).
  void Start(const std::string& settingLines = "", const std::string& profileLines = "InfoMode=1\r\n",
             hostsim::Language console = hostsim::Language::Russian, const std::string& language = "English") {
    // Devices=1 is always set. settingLines go into [Setting] before [Profile], so each line must
    // end in "\r\n".
    AppHarnessOptions options = WithSettings("[Setting]\r\nLanguage=" + language + "\r\nDevices=1\r\n" + settingLines +
                                             "[Profile]\r\nFStart=0\r\n" + profileLines);
    options.consoleLanguage = console;
    AppHarness& harness = MakeHarness(std::move(options));
    // The network is marked started before StartUp, so the program finds it running.
    harness.host.started = true;
    AddPhone();
    // Together with the phone, two clients, which is why the tray hint reads "Connected device -
    // 2".
    AddClient("a4:5e:60:11:22:33", "192.168.137.112");
    harness.StartUp();
    // One monitor tick runs right after start-up, before any Tick of the test.
    form().RunMonitorTickNow();
  }
  ui::TForm6& countdown() { return h().app->Form6(); }
  void Tick() { h().ui.Clock().Advance(kMonitorMs); }
  // Removes every client, so the next poll counts none.
  void ClearClients() { h().runner.Control({"client", "clear"}); }
  // The phone the network starts with (again, after ClearClients).
  void AddPhone() { AddClient("00:1a:2b:3c:4d:5e", "192.168.137.45"); }
  // Joins each "shutdown" run with its arguments, for example program "shutdown" with args {"/p"}
  // gives "shutdown /p". Runs of other programs are skipped.
  std::vector<std::string> ShutdownRuns() const {
    std::vector<std::string> runs;
    for (const hostsim::RecordedRun& run : h().host.log) {
      if (run.program != "shutdown") continue;
      std::string line = run.program;
      for (const std::string& arg : run.args) line += " " + arg;
      runs.push_back(line);
    }
    return runs;
  }
  // ASSERT on Click's result: the click must be accepted before the state is checked.
  void SwitchOn() { ASSERT_TRUE(form().btnchk.Click()); }
};

TEST_F(SleepFlow, WithoutAutoUpdateTheToggleIsRefusedWithABalloon) {
  // With Auto-update=0 the toggle is refused, shown with icon kind 2 for 40000 ms.
  Start("Auto-update=0\r\n");
  SwitchOn();
  EXPECT_FALSE(form().btnchk.Down());
  ASSERT_EQ(h().ui.Balloons().size(), 1u);
  EXPECT_EQ(h().ui.Balloons()[0].title, "Sleep mode is not available");
  EXPECT_EQ(h().ui.Balloons()[0].text, "For operation autoupdate is required");
  EXPECT_EQ(h().ui.Balloons()[0].iconKind, 2);
  EXPECT_EQ(h().ui.Balloons()[0].timeoutMs, 40000);
}

TEST_F(SleepFlow, TheInformationWindowShowsUntilTheUserTicksItsBox) {
  struct Case {
    const char* name;
    bool tick;
    bool closeBox;  // closed with the close box instead of OK
    bool readOnlyFile;
    bool remembered;
  };
  // The choice is remembered only when the box is ticked and the file can be written. The close
  // box keeps a tick just as OK does.
  const Case cases[] = {
      {"OK, not ticked", false, false, false, false},
      {"OK, ticked", true, false, false, true},
      {"close box, ticked", true, true, false, true},
      {"ticked, but the file cannot be written", true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empty profile lines leave InfoMode unset, so the information window appears.
    Start("", "");
    // Attribute changes on files are refused; in this case the tick must not be stored.
    if (c.readOnlyFile) h().files.faults.refuseAttributeChange = true;
    h().ui.ExpectModal("TForm7", [&](widgets::Form& form) {
      // The cast reaches the window's own fields.
      auto& info = dynamic_cast<ui::TForm7&>(form);
      EXPECT_EQ(info.Caption(), "Sleep mode");
      EXPECT_EQ(info.lbl1.Caption(), "  If attached devices miss, the\r\naction specified in settings will be\r\nfulfilled.");
      if (c.tick) info.chk1.Click();
      if (!c.closeBox) info.btn1.Click();
    });
    SwitchOn();
    // Sleep mode turns on whatever the window's outcome.
    EXPECT_TRUE(form().btnchk.Down());
    EXPECT_EQ(form().Settings().Read(storage::settings::kInfoMode), c.remembered);
    EXPECT_EQ(h().ui.PendingAnswers(), 0u);
  }
}

TEST_F(SleepFlow, NobodyLeftStartsTheCountdownAndTheActionRunsAtTheSixtiethSecond) {
  struct Case {
    int action;
    const char* language;
    bool sound;
    const char* hint;
    const char* firstCaption;
    const char* lastSecondCaption;
    const char* command;
  };
  const Case cases[] = {
      {0, "English", true, "    Sleep mode - On\r    Action - Shutdown\r    Connected device - 2",
       "Before shutdown Windows \r1 minute left.", "Before shutdown Windows \r1 seconds left.", "shutdown /p"},
      {1, "English", true, "    Sleep mode - On\r    Action - Hibernate\r    Connected device - 2",
       "Before hibernate Windows \r1 minute left.", "Before hibernate Windows \r1 seconds left.", "shutdown /h"},
      {0, "Русский", false, "    Спящий режим - Вкл\r    Действие - Завершие работы\r    Подключено - 2",
       "До завершения работы Windows\rосталась 1 минута.", "До завершения работы Windows\rосталось 1 секунда.",
       "shutdown /p"},
      {1, "Русский", true, "    Спящий режим - Вкл\r    Действие - Гибернация\r    Подключено - 2",
       "До гибернации Windows\rосталась 1 минута.", "До гибернации Windows\rосталось 1 секунда.", "shutdown /h"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "action " << c.action << ", " << c.language << ", sound "
                                      << (c.sound ? "on" : "off"));
    // Action 0 means shutdown and 1 hibernate; Sound chooses whether the leaving sounds play.
    Start("Action=" + std::to_string(c.action) + "\r\nSound=" + (c.sound ? "1" : "0") + "\r\n", "InfoMode=1\r\n",
          hostsim::Language::Russian, c.language);
    SwitchOn();
    // Only sounds from the ticks below are compared.
    h().sounds.played.clear();
    Tick();
    EXPECT_FALSE(form().Visible()) << "sleep mode keeps the window in the tray";
    EXPECT_TRUE(form().Show1.Enabled());
    EXPECT_EQ(form().cltrycn1.Hint(), c.hint);
    EXPECT_TRUE(h().sounds.played.empty()) << "the first count of sleep mode is silent";
    ClearClients();
    // Nobody is left, so this poll opens the countdown: DeviceDisconnect and then the asterisk,
    // when sound is on.
    Tick();
    ASSERT_TRUE(countdown().Visible());
    EXPECT_EQ(countdown().lbl1.Caption(), c.firstCaption);
    const std::vector<std::string> leavingSounds = {"DeviceDisconnect", "SystemAsterisk"};
    EXPECT_EQ(h().sounds.played, c.sound ? leavingSounds : std::vector<std::string>{});
    // 59 seconds in, one second remains; the English text keeps "seconds".
    h().ui.Clock().Advance(59 * 1000);
    EXPECT_EQ(countdown().lbl1.Caption(), c.lastSecondCaption);
    EXPECT_TRUE(ShutdownRuns().empty()) << "not before the sixtieth second";
    // The sixtieth second runs the action's command exactly once.
    h().ui.Clock().Advance(1000);
    EXPECT_EQ(ShutdownRuns(), std::vector<std::string>{c.command});
    EXPECT_FALSE(countdown().Visible());
    EXPECT_TRUE(form().btnchk.Down()) << "the action closes the countdown without ending sleep mode";
  }
}

TEST_F(SleepFlow, SlowConsoleCommandsDoNotStretchTheCountdownsMinute) {
  Start("Action=1\r\n");
  SwitchOn();
  ClearClients();
  Tick();
  ASSERT_TRUE(countdown().Visible());
  const std::uint64_t openedAt = h().ui.Clock().NowMs();
  // Every status query of the monitor now takes two seconds, during which the countdown's ticks wait.
  h().runner.Control({"fault", "slow", "netsh", "2000"});
  while (ShutdownRuns().empty() && h().ui.Clock().NowMs() - openedAt < 120 * 1000) h().ui.Clock().Advance(100);
  const std::uint64_t ranAfterMs = h().ui.Clock().NowMs() - openedAt;
  EXPECT_EQ(ShutdownRuns(), std::vector<std::string>{"shutdown /h"});
  // The action may come up to kCountdownEarlyTickMs before the full minute.
  EXPECT_GE(ranAfterMs, 60 * 1000 - sleep::kCountdownEarlyTickMs);
  // At worst the last tick waits for one slow command to end.
  EXPECT_LE(ranAfterMs, 60 * 1000 + 2000 + 1000) << "the minute was stretched by the slow commands";
}

TEST_F(SleepFlow, AReturningDeviceClosesTheCountdownAndLeavingAgainRestartsItAt60) {
  Start();
  SwitchOn();
  ClearClients();
  Tick();
  ASSERT_TRUE(countdown().Visible());
  // 20 seconds in, about 40 seconds remain.
  h().ui.Clock().Advance(20 * 1000);
  const int secondsWhenTheDeviceCameBack = h().app->Sleep().CountdownSeconds();
  h().sounds.played.clear();
  AddPhone();
  // The phone is back: DeviceConnect plays, and the countdown closes while sleep mode stays on.
  Tick();
  EXPECT_EQ(h().sounds.played, std::vector<std::string>{"DeviceConnect"});
  EXPECT_FALSE(countdown().Visible());
  EXPECT_TRUE(form().btnchk.Down());
  EXPECT_FALSE(form().Visible());

  h().sounds.played.clear();
  ClearClients();
  // Leaving again opens a new countdown from 60, not from the remaining seconds.
  Tick();
  ASSERT_TRUE(countdown().Visible());
  EXPECT_EQ(h().sounds.played, (std::vector<std::string>{"DeviceDisconnect", "SystemAsterisk"}))
      << "the countdown was closed, so it opens with the asterisk again";
  // The monitor's tick fell somewhere within the last 5.5 seconds, so a few seconds have gone since.
  EXPECT_GE(h().app->Sleep().CountdownSeconds(), 55);
  // Worked: about 40 + 10 = 50, below the 55 or more a fresh countdown shows.
  EXPECT_GT(h().app->Sleep().CountdownSeconds(), secondsWhenTheDeviceCameBack + 10);

  // Cancel ends sleep mode and brings the window back from the tray.
  countdown().btnCancel.Click();
  EXPECT_FALSE(countdown().Visible());
  EXPECT_FALSE(form().btnchk.Down());
  EXPECT_TRUE(form().Visible());
  EXPECT_TRUE(form().tmr1.Enabled());
  EXPECT_TRUE(ShutdownRuns().empty());
}

TEST_F(SleepFlow, RestoringFromTheTrayEndsSleepModeAndItsCountdown) {
  Start();
  SwitchOn();
  ClearClients();
  Tick();
  ASSERT_TRUE(countdown().Visible());
  // A double-click on the tray icon ends sleep mode.
  form().cltrycn1DblClick();
  EXPECT_FALSE(form().btnchk.Down());
  EXPECT_FALSE(countdown().Visible());
  // With the countdown's timer off, the 120 s below cannot run the action.
  EXPECT_FALSE(countdown().tmr1.Enabled());
  EXPECT_TRUE(form().Visible());
  h().ui.Clock().Advance(120 * 1000);
  EXPECT_TRUE(ShutdownRuns().empty());
}

TEST_F(SleepFlow, ARefusedActionShowsTheCountdownAgainAtTheNextTick) {
  Start("Action=1\r\n");
  // Every shutdown run answers with garbage, so the action counts as refused.
  h().runner.Control({"fault", "garbage", "shutdown"});
  SwitchOn();
  ClearClients();
  Tick();
  h().ui.Clock().Advance(60 * 1000);
  EXPECT_EQ(ShutdownRuns().size(), 1u);
  // The monitor's next tick finds nobody, so the countdown starts again.
  Tick();
  EXPECT_TRUE(countdown().Visible());
  EXPECT_TRUE(form().btnchk.Down());
}

TEST_F(SleepFlow, AStatusCommandThatHangsDoesNotEndSleepMode) {
  Start();
  SwitchOn();
  Tick();
  // The status command hangs for one run and is stopped after 2000 ms. A stopped command gives no
  // answer, and sleep mode waits.
  h().runner.SetTimeoutMs(2000);
  h().runner.Control({"fault", "hang", "netsh", "--runs", "1"});
  Tick();
  EXPECT_TRUE(form().btnchk.Down());
  EXPECT_FALSE(form().Visible());
  ClearClients();
  Tick();
  EXPECT_TRUE(countdown().Visible()) << "the next answer is read as usual";
}

TEST_F(SleepFlow, SleepModeEndsWhenTheNetworkStopsOrSetupIsUnfinished) {
  // The same run in both console languages, since the status answer's language differs.
  for (const hostsim::Language console : {hostsim::Language::Russian, hostsim::Language::English}) {
    SCOPED_TRACE(console == hostsim::Language::Russian ? "Russian console" : "English console");
    Start("", "InfoMode=1\r\n", console);
    SwitchOn();
    Tick();
    EXPECT_TRUE(form().btnchk.Down()) << "a running network keeps sleep mode on in either console language";
    EXPECT_FALSE(form().Visible());
    // The next poll finds the network stopped: sleep mode ends, the window returns and the client
    // list empties.
    h().host.started = false;
    Tick();
    EXPECT_FALSE(form().btnchk.Down());
    EXPECT_TRUE(form().Visible());
    EXPECT_EQ(form().lv1.RowCount(), 0);
  }

  Start();
  SwitchOn();
  // Without a network name setup is unfinished, and the next poll ends sleep mode.
  h().ForgetNetworkName();
  Tick();
  EXPECT_FALSE(form().btnchk.Down());
}

}  // namespace
}  // namespace qlx::testing
