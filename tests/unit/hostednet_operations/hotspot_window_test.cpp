// The main window on a PC whose driver has no hosted network but whose Windows has the Mobile
// hotspot: the engine chosen at start-up, Start and Stop on the hotspot, its clients in the device
// list, and each refusal as a warning in both languages. A PC with the hosted network is untouched.
#include "network/engine_switch.h"
#include "operations_fixture.h"
#include "sleep/mode/sleep_mode.h"
#include "ui/program/program.h"
#include "ui/sleep/tform6.h"

namespace qlx::testing {
namespace {

using hostsim::Language;
using platform::HotspotState;

// Fixture over ProgramTest that builds a new harness per case with a chosen driver answer, hotspot
// presence and settings text, starts the program, and collects the first line of each warning
// window.
class HotspotWindowTest : public ProgramTest {
 protected:
  // The program started hidden on a PC of the given kind, with the settings text.
  void StartOn(bool driverSupport, bool hotspotPresent, std::string settings = "[Setting]\r\nLanguage=English\r\n") {
    // The settings text goes into the harness before start-up, so a stored Engine= line is read
    // when StartUp chooses the engine.
    AppHarness& harness = MakeHarness(WithSettings(std::move(settings)));
    harness.host.supported = driverSupport;
    harness.tethering.present = hotspotPresent;
    // The hotspot already carries a name with the program's prefix, so Start in these tests is not
    // refused for want of one.
    harness.tethering.settings = {"QLX-Name", "12345678"};
    // Driver answer and hotspot presence are set before StartUp because the engine is chosen
    // during it.
    harness.StartUp();
  }
  // The engine switch is reached through the form's owner; Kind() and NoEngineWorks() are read
  // from it.
  network::EngineSwitch& engines() { return form().Owner().Network(); }
  // Answers the next warning window and keeps the first line it showed.
  void ExpectWarning() {
    // The callback runs while TForm2 is shown, so lbl1's caption is read before the window is
    // answered and closed.
    h().ui.ExpectModal("TForm2", [this](widgets::Form&) { warnings.push_back(h().Form2().lbl1.Caption()); });
  }
  std::vector<std::string> warnings;
};

TEST_F(HotspotWindowTest, TheEngineEachKindOfPCGets) {
  struct Case {
    const char* what;
    bool driver;
    bool hotspot;
    const char* stored;
    network::Engine engine;
    std::size_t driverQuestions;  // at start-up
  };
  const Case cases[] = {
      // Windows before 10 (or without the API): nothing to choose, nothing more asked than before.
      {"hosted network only", true, false, "", network::Engine::HostedNetwork, 0},
      {"both, automatic", true, true, "", network::Engine::HostedNetwork, 1},
      {"both, hotspot chosen", true, true, "Engine=MobileHotspot\r\n", network::Engine::MobileHotspot, 1},
      {"driver without hosted network", false, true, "", network::Engine::MobileHotspot, 1},
      {"driver without, hosted network chosen", false, true, "Engine=HostedNetwork\r\n",
       network::Engine::MobileHotspot, 1},
  };
  // StartOn builds a new harness each pass, so neither the engine nor the command counts carry
  // over between cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartOn(c.driver, c.hotspot, std::string("[Setting]\r\nLanguage=English\r\n") + c.stored);
    EXPECT_EQ(engines().Kind(), c.engine);
    // CountOf counts the times the simulated host was asked "netsh wlan show drivers" during
    // start-up.
    EXPECT_EQ(CountOf("netsh wlan show drivers"), c.driverQuestions);
    // At least one engine works in every case here, so NoEngineWorks is false throughout.
    EXPECT_FALSE(engines().NoEngineWorks());
  }
}

TEST_F(HotspotWindowTest, StartAndStopRunTheHotspotAndItsClientsFillTheList) {
  StartOn(/*driverSupport=*/false, /*hotspotPresent=*/true);
  ASSERT_EQ(form().btn4.Caption(), "Start");
  // The list is made visible so the refresh below fills it with the hotspot's clients.
  form().lv1.SetVisible(true);
  // Clears the start-up commands, so the count below sees only what the Start click ran.
  ForgetRuns();
  form().btn4.Click();
  EXPECT_EQ(h().tethering.state, HotspotState::On);
  EXPECT_EQ(form().btn4.Caption(), "Stop");
  EXPECT_EQ(CountOf("netsh wlan start hostednetwork"), 0u) << "the hosted network is never asked to start";
  EXPECT_FALSE(h().host.started);

  // The fake reports the address with dashes in upper case; the list is expected to show it with
  // colons in lower case.
  h().tethering.clients = {{"AA-BB-CC-00-11-22", {"phone"}}};
  form().btn3.Click();  // refresh: the monitor's pass
  ASSERT_EQ(form().lv1.RowCount(), 1);
  EXPECT_EQ(form().lv1.Row(0).subItems.back(), "aa:bb:cc:00:11:22");

  form().btn4.Click();
  EXPECT_EQ(h().tethering.state, HotspotState::Off);
  EXPECT_EQ(form().btn4.Caption(), "Start");
  // The stop empties the client list as well as turning the hotspot off.
  EXPECT_EQ(form().lv1.RowCount(), 0);
}

TEST_F(HotspotWindowTest, ARefusedStartWarnsWhyInBothLanguagesAndLeavesTheHotspotOff) {
  struct Case {
    const char* uiLanguage;
    // Each refuse function changes the fake tethering service before the click, so the start meets
    // that refusal.
    void (*refuse)(FakeTetheringService&);
    const char* warning;
  };
  const Case cases[] = {
      {"English", [](FakeTetheringService& t) { t.internetProfile = false; },
       "Mobile hotspot needs an Internet connection to share."},
      {"Русский", [](FakeTetheringService& t) { t.internetProfile = false; },
       "Мобильному хот-споту нужно подключение к Интернету, которое он будет раздавать."},
      {"English", [](FakeTetheringService& t) { t.nextStart.status = 3; }, "Wi-Fi is switched off."},
      {"Русский", [](FakeTetheringService& t) { t.capability = 1; },
       "Мобильный хот-спот отключён групповой политикой на этом компьютере."},
      {"English", [](FakeTetheringService& t) { t.nextStart.end = platform::TetheringCallEnd::TimedOut; },
       "Windows did not finish switching the Mobile hotspot within 30 seconds."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    StartOn(/*driverSupport=*/false, /*hotspotPresent=*/true);
    // The interface language is set after start-up, so the warning follows it rather than the
    // settings text.
    form().SetLanguage(ui::LanguageOf(c.uiLanguage));
    c.refuse(h().tethering);
    warnings.clear();
    ExpectWarning();
    form().btn4.Click();
    EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
    EXPECT_EQ(h().tethering.state, HotspotState::Off);
    EXPECT_EQ(form().btn4.Caption(), "Start");
    // After a refusal the button stays enabled and reads "Start", so the user can try again.
    EXPECT_TRUE(form().btn4.Enabled());
  }
}

TEST_F(HotspotWindowTest, NeitherEngineKeepsTodaysDriverWarning) {
  // Neither engine works here, so the click falls back to the hosted network's driver warning.
  StartOn(/*driverSupport=*/false, /*hotspotPresent=*/false);
  ExpectWarning();
  form().btn4.Click();
  EXPECT_EQ(warnings, std::vector<std::string>{"The Wi-Fi adapter's driver does not support a hosted network."});
}

TEST_F(HotspotWindowTest, TheEngineLineNamesTheEngineAndOffersTheMenuOnlyWhereBothWork) {
  struct Case {
    bool driver;
    bool hotspot;
    const char* language;
    const char* line;
    bool menu;
  };
  const Case cases[] = {
      {true, false, "English", "Access point: hosted network", false},
      {true, false, "Русский", "Точка доступа: размещённая сеть", false},
      {false, true, "English", "Access point: Mobile hotspot", false},
      {false, true, "Русский", "Точка доступа: мобильный хот-спот", false},
      {true, true, "English", "Access point: hosted network", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    StartOn(c.driver, c.hotspot, std::string("[Setting]\r\nLanguage=") + c.language + "\r\n");
    EXPECT_EQ(form().lblEngine.Caption(), c.line);
    // The popup count is read before the click and compared after, so popups from start-up don't
    // count.
    const int popups = form().pmEngine.PopupCount();
    form().lblEngine.Click();
    EXPECT_EQ(form().pmEngine.PopupCount() - popups, c.menu ? 1 : 0);
  }
}

TEST_F(HotspotWindowTest, TheMenuChangesTheEngineOnlyWhileTheAccessPointIsStopped) {
  StartOn(/*driverSupport=*/true, /*hotspotPresent=*/true);
  // With no Engine= line stored, Automatic is the checked menu item.
  EXPECT_TRUE(form().mniEngineAutomatic.Checked());
  form().mniEngineMobileHotspot.Click();
  EXPECT_EQ(engines().Kind(), network::Engine::MobileHotspot);
  EXPECT_EQ(form().lblEngine.Caption(), "Access point: Mobile hotspot");
  EXPECT_TRUE(form().mniEngineMobileHotspot.Checked());
  EXPECT_FALSE(form().mniEngineAutomatic.Checked());
  // The choice is written to the settings text at once as an Engine= line, streamed in full on
  // failure.
  EXPECT_NE(h().SettingsText().find("Engine=MobileHotspot"), std::string::npos) << h().SettingsText();

  // While it runs, the engine that started it stays: the user is told to stop it first.
  form().btn4.Click();
  ASSERT_EQ(h().tethering.state, HotspotState::On);
  // The refusal to switch arrives as a message box answered Ok, not as the warning window.
  h().ui.ExpectMessage(widgets::ModalResult::Ok);
  form().mniEngineHostedNetwork.Click();
  // Exactly one message: the menu click showed the stop-first text and nothing else.
  ASSERT_EQ(h().ui.Messages().size(), 1u);
  EXPECT_EQ(h().ui.Messages().back().request.text, "Stop the access point before you change what runs it.");
  EXPECT_EQ(engines().Kind(), network::Engine::MobileHotspot);
  EXPECT_NE(h().SettingsText().find("Engine=MobileHotspot"), std::string::npos);

  // This click stops the hotspot, after which the hosted-network item takes effect and is stored.
  form().btn4.Click();
  form().mniEngineHostedNetwork.Click();
  EXPECT_EQ(engines().Kind(), network::Engine::HostedNetwork);
  EXPECT_NE(h().SettingsText().find("Engine=HostedNetwork"), std::string::npos);
}

TEST_F(HotspotWindowTest, SleepModeCountsTheHotspotsClientsAndActsWhenTheLastLeaves) {
  // These settings turn on the options sleep mode reads; the hint checked below shows what they
  // select, sleep mode on with the Hibernate action.
  StartOn(/*driverSupport=*/false, /*hotspotPresent=*/true,
          "[Setting]\r\nLanguage=English\r\nDevices=1\r\nAction=1\r\nSound=1\r\n[Profile]\r\nFStart=0\r\n"
          "InfoMode=1\r\n");
  // The hotspot is set On directly in the fake, so no Start click is needed for it to have
  // clients.
  h().tethering.state = HotspotState::On;
  h().tethering.clients = {{"00:1a:2b:3c:4d:5e", {"phone"}}, {"a4:5e:60:11:22:33", {}}};
  // One monitor pass records both clients before sleep mode is switched on.
  form().RunMonitorTickNow();
  ASSERT_TRUE(form().btnchk.Click());
  // Earlier sounds are cleared so the check below sees only those played when the last client
  // leaves.
  h().sounds.played.clear();
  // Advancing the virtual clock 5500 ms lets the periodic work run, after which the tray hint
  // counts both clients.
  h().ui.Clock().Advance(5500);
  EXPECT_EQ(form().cltrycn1.Hint(), "    Sleep mode - On\r    Action - Hibernate\r    Connected device - 2");

  // Emptying the client list and advancing again makes the monitor see the hotspot's last client
  // leave.
  h().tethering.clients.clear();
  h().ui.Clock().Advance(5500);
  ASSERT_TRUE(h().app->Form6().Visible()) << "the countdown opens when the hotspot's last client left";
  EXPECT_EQ(h().sounds.played, (std::vector<std::string>{"DeviceDisconnect", "SystemAsterisk"}));
  // Another 60 seconds lets the countdown run out, which runs "shutdown /h" once.
  h().ui.Clock().Advance(60 * 1000);
  EXPECT_EQ(CountOf("shutdown /h"), 1u);
}

}  // namespace
}  // namespace qlx::testing
