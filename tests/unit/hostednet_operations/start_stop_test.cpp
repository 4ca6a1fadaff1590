// The Start/Stop button, the start and stop operations and the refresh button.
#include "texts/language.h"
#include "devices/device_monitor.h"
#include "operations_fixture.h"
#include "ui/settings_dialog/tform3.h"
#include "widgets/color.h"

namespace qlx::testing {
namespace {

using hostsim::Language;

constexpr std::string_view kShow = "netsh wlan show hostednetwork";
constexpr std::string_view kStartCommand = "netsh wlan start hostednetwork";
constexpr std::string_view kStopCommand = "netsh wlan stop hostednetwork";
const widgets::Color kGrey = widgets::Color::Rgb(0xEE, 0xEE, 0xEE);
const widgets::Color kWindow = widgets::Color::System(widgets::SystemColor::Window);

class StartTest : public OperationsTest {
 protected:
  // A configured, stopped access point with its list grey, as the window shows it.
  void StartStopped(Language language = Language::Russian) {
    Start(language);
    ASSERT_EQ(form().lbl7.Caption(), "4");
    ASSERT_EQ(form().btn4.Caption(), "Start");
    form().lv1.SetVisible(true);
    form().lv1.SetEnabled(false);
    form().lv1.SetColor(kGrey);
    GiveAni1AClip();
  }
  bool Ran(std::string_view commandLine) const { return CountOf(commandLine) > 0; }
};

TEST_F(StartTest, StartRunsTheNetworkInBothLanguages) {
  for (Language language : {Language::Russian, Language::English}) {
    SCOPED_TRACE(language == Language::Russian ? "Russian" : "English");
    StartStopped(language);
    form().btn4.Click();
    EXPECT_TRUE(host().started);
    EXPECT_EQ(form().btn4.Caption(), "Stop");
    EXPECT_EQ(form().lbl4.Caption(), "");
    EXPECT_EQ(CountOf("netsh wlan show drivers"), 0u) << "a start that works asks no driver";
    EXPECT_TRUE(form().ani1.Active());
    EXPECT_EQ(form().Owner().Devices().HostedPrefix(), "192.168.137.");
    EXPECT_TRUE(form().lv1.Enabled());
    EXPECT_EQ(form().lv1.GetColor(), kWindow);
    // The busy signs are gone again.
    EXPECT_TRUE(form().btn4.Enabled());
    EXPECT_FALSE(form().dwtskbrprgrsndctr1.Marquee());
    EXPECT_EQ(Scratch("QLX"), "");
  }
}

TEST_F(StartTest, RefusedStartsWarnAndStillRefreshTheAddress) {
  struct Case {
    const char* what;
    Language console;
    const char* uiLanguage;
    void (*refuse)(hostsim::HostState&);
    std::string warning;  // the first line the warning window shows
    bool driverAsked = true;  // a refusal without a stated reason asks the driver once
  } cases[] = {
      {"no rights, Russian", Language::Russian, "English", [](hostsim::HostState& s) { s.rights = false; },
       "Run as Administrator !", false},
      {"no rights, English", Language::English, "Русский", [](hostsim::HostState& s) { s.rights = false; },
       "Запустите программу от имени Администратора", false},
      {"adapter off, Russian", Language::Russian, "English",
       [](hostsim::HostState& s) { hostsim::FindAdapter(s, hostsim::AdapterKind::Wireless)->enabled = false; },
       "Wi-Fi adapter no active."},
      {"adapter off, English", Language::English, "English",
       [](hostsim::HostState& s) { hostsim::FindAdapter(s, hostsim::AdapterKind::Wireless)->enabled = false; },
       "Wi-Fi adapter no active."},
      // The driver that has no hosted network says so; the adapter-off text would send the user the
      // wrong way.
      {"driver without support, Russian", Language::Russian, "Русский",
       [](hostsim::HostState& s) { s.supported = false; }, "Драйвер Wi-Fi адаптера не поддерживает размещенную сеть."},
      {"driver without support, English", Language::English, "English",
       [](hostsim::HostState& s) { s.supported = false; },
       "The Wi-Fi adapter's driver does not support a hosted network."},
      // Switched off, the adapter is not listed by the driver query; the adapter warning stays.
      {"driver without support, adapter off", Language::English, "English",
       [](hostsim::HostState& s) {
         s.supported = false;
         hostsim::FindAdapter(s, hostsim::AdapterKind::Wireless)->enabled = false;
       },
       "Wi-Fi adapter no active."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartStopped(c.console);
    form().SetLanguage(ui::LanguageOf(c.uiLanguage));
    c.refuse(host());
    warnings.clear();
    ExpectWarning();
    form().btn4.Click();
    EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
    EXPECT_FALSE(host().started);
    EXPECT_EQ(form().btn4.Caption(), "Start");
    EXPECT_FALSE(form().ani1.Active());
    EXPECT_FALSE(form().lv1.Enabled());
    EXPECT_EQ(CountOf(kStartCommand), 1u);
    EXPECT_EQ(CountOf("netsh wlan show drivers"), c.driverAsked ? 1u : 0u);
    EXPECT_TRUE(Ran("ipconfig")) << "the address prefix is refreshed after every start command";
    EXPECT_TRUE(form().btn4.Enabled());
    EXPECT_FALSE(form().dwtskbrprgrsndctr1.Marquee());
    EXPECT_EQ(Scratch("QLX"), "");
  }
}

TEST_F(StartTest, StartOfARunningNetworkOnlyWarns) {
  StartStopped();
  host().started = true;
  ExpectWarning();
  form().btn2Click();
  EXPECT_EQ(warnings, std::vector<std::string>{"It was run"});
  EXPECT_EQ(Commands(), std::vector<std::string>{std::string(kShow)});
  EXPECT_EQ(form().btn4.Caption(), "Stop") << "the evaluation found it running";
}

TEST_F(StartTest, StartBeforeConfigurationShowsTheHintAndRunsNothing) {
  StartStopped();
  h().ForgetNetworkName();
  ForgetRuns();
  form().btn4.SetShowHint(false);
  PutScratch("QLX", "left over");
  form().btn4.Click();
  EXPECT_TRUE(Commands().empty());
  EXPECT_TRUE(form().btn4.ShowHint());
  EXPECT_EQ(form().btn4.Caption(), "Start");
  // Nothing ran, so nothing was written or emptied (every command empties its own output).
  EXPECT_EQ(Scratch("QLX"), "left over");
}

TEST_F(StartTest, AnUnreadableStartAnswerIsJudgedByTheStatus) {
  // Each fault covers the evaluation before the start command and the start command itself (the
  // evaluation of a stopped network reads "not started" either way); the evaluation after it is clean.
  struct Case {
    const char* what;
    hostsim::FaultKind fault;
    bool networkStarts;
  } cases[] = {
      // The command hung and was stopped: nothing started, and the button must not claim otherwise.
      {"hang", hostsim::FaultKind::Hang, false},
      // The answer is unreadable but the network did start: the evaluation after it sees that.
      {"garbage", hostsim::FaultKind::Garbage, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartStopped();
    h().runner.SetTimeoutMs(1000);
    host().faults = {{"netsh", c.fault, 0, 2}};
    form().btn4.Click();
    EXPECT_EQ(host().started, c.networkStarts);
    EXPECT_EQ(form().btn4.Caption(), c.networkStarts ? "Stop" : "Start");
    EXPECT_EQ(form().ani1.Active(), c.networkStarts);
    EXPECT_EQ(form().lv1.Enabled(), c.networkStarts);
  }
}

TEST_F(StartTest, StopEndsTheNetworkAndGreysTheList) {
  for (bool autoUpdate : {true, false}) {
    SCOPED_TRACE(autoUpdate ? "auto-update on" : "auto-update off");
    StartStopped();
    form().btn4.Click();
    ASSERT_EQ(form().btn4.Caption(), "Stop");
    h().Form3().chk3.SetChecked(autoUpdate);
    form().lv1.AddRow({"phone", 0, {}});
    form().txt1.SetVisible(true);
    form().txt2.SetVisible(true);
    ForgetRuns();
    form().btn4.Click();
    EXPECT_FALSE(host().started);
    // Without auto-update no monitor tick follows soon, so the state is read twice.
    EXPECT_EQ(CountOf(kShow), autoUpdate ? 1u : 2u);
    EXPECT_EQ(CountOf(kStopCommand), 1u);
    EXPECT_EQ(form().btn4.Caption(), "Start");
    EXPECT_EQ(form().lbl4.Caption(), "dOrUv is off");
    EXPECT_FALSE(form().ani1.Active());
    EXPECT_EQ(form().ani1.ShownFrame(), 1);
    EXPECT_EQ(form().lv1.RowCount(), 0);
    EXPECT_FALSE(form().lv1.Enabled());
    EXPECT_EQ(form().lv1.GetColor(), kGrey);
    EXPECT_FALSE(form().txt1.Visible());
    EXPECT_FALSE(form().txt2.Visible());
    EXPECT_TRUE(form().btn4.Enabled());
    EXPECT_FALSE(form().dwtskbrprgrsndctr1.Marquee());
  }
}

TEST_F(StartTest, AStopTheSystemRefusesLeavesTheRunningNetworkShown) {
  StartStopped();
  form().btn4.Click();
  ASSERT_TRUE(host().started);
  form().lv1.AddRow({"phone", 0, {}});
  host().rights = false;
  form().btn4.Click();
  EXPECT_TRUE(host().started);
  EXPECT_EQ(form().btn4.Caption(), "Stop");
  EXPECT_TRUE(form().ani1.Active());
  EXPECT_EQ(form().lv1.RowCount(), 1);
  EXPECT_TRUE(form().lv1.Enabled());
}

TEST_F(StartTest, StopWithTheListHiddenLeavesTheListAlone) {
  StartStopped();
  form().btn4.Click();
  form().lv1.SetVisible(false);
  form().lv1.SetEnabled(true);
  form().lv1.SetColor(kWindow);
  form().btn1Click();
  EXPECT_EQ(form().btn4.Caption(), "Start");
  EXPECT_TRUE(form().lv1.Enabled());
  EXPECT_EQ(form().lv1.GetColor(), kWindow);
}

TEST_F(StartTest, RefreshReadsTheStatusAndHidesTheLoadingText) {
  StartStopped();
  host().started = true;
  form().lv1.SetVisible(false);
  form().txt2.SetVisible(true);
  form().btn3.Click();
  EXPECT_EQ(Commands(), std::vector<std::string>{std::string(kShow)}) << "a hidden list is not refreshed";
  EXPECT_EQ(form().btn4.Caption(), "Stop");
  EXPECT_TRUE(form().txt2.Visible());
  EXPECT_TRUE(form().btn3.Enabled());

  form().lv1.SetVisible(true);
  form().btn3.Click();
  EXPECT_FALSE(form().txt2.Visible());
  EXPECT_TRUE(form().btn3.Enabled());
}

}  // namespace
}  // namespace qlx::testing
