// The status evaluation, the configured check and the loading of the name and key into the dialog.
#include "network/engine_switch.h"
#include "network/hosted_network.h"
#include "operations_fixture.h"
#include "ui/program/program.h"
#include "ui/popup/tform9.h"
#include "ui/settings_dialog/tform3.h"

namespace qlx::testing {
namespace {

using hostsim::Language;

// The one command a status evaluation runs against the console; the tests compare Commands() with
// a list of just this line, so any extra query fails them.
constexpr std::string_view kShow = "netsh wlan show hostednetwork";

// Each row rebuilds the program through Start, which forgets the start-up's runs, then sets the
// simulated host and calls UpdateCon. The labels, the Start/Stop caption, the sleep toggle and the
// network's internet reading must all follow the host in any mix of console and interface
// language.
TEST_F(OperationsTest, StatusFollowsTheHostAndTheInternetInBothLanguages) {
  struct Case {
    const char* what;
    Language console;
    const char* uiLanguage;
    bool started;
    bool internet;
    const char* buttonBefore;
    std::string lbl4, lbl3, buttonAfter;
    bool sleepToggleShown;
    // 1 means the network reports internet access and any other value none: the row "started,
    // offline" carries 2 and expects HasInternet() to be false.
    int internetState;
  } cases[] = {
      {"started, online, English", Language::English, "English", true, true, "Start", "", "Internet access", "Stop",
       true, 1},
      {"started, offline, Russian console", Language::Russian, "English", true, false, "Stop", "",
       "No Internet access", "Stop", true, 2},
      {"stopped, offline, Russian texts", Language::English, "Русский", false, false, "Stop", "dOrUv выкл",
       "Всё выключено", "Start", false, 2},
      {"stopped, online", Language::Russian, "Русский", false, true, "Start", "dOrUv выкл", "Доступ к Интернету",
       "Start", false, 1},
      // The caption follows the evaluation whatever it read before.
      {"started, other caption", Language::Russian, "English", true, true, "Wait", "", "Internet access", "Stop",
       true, 1},
      {"stopped, other caption", Language::English, "English", false, true, "Wait", "dOrUv is off",
       "Internet access", "Start", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.console, c.uiLanguage);
    host().started = c.started;
    host().internet = c.internet;
    // The caption is set before the evaluation, so a caption that merely kept its earlier text
    // would fail the row.
    form().btn4.SetCaption(c.buttonBefore);
    form().UpdateCon();
    EXPECT_EQ(form().lbl4.Caption(), c.lbl4);
    EXPECT_EQ(form().lbl3.Caption(), c.lbl3);
    EXPECT_EQ(form().btn4.Caption(), c.buttonAfter);
    EXPECT_EQ(form().btnchk.Visible(), c.sleepToggleShown);
    EXPECT_EQ(form().Owner().Network().HasInternet(), c.internetState == 1);
    // The whole evaluation, internet reading included, ran just the one show command.
    EXPECT_EQ(Commands(), std::vector<std::string>{std::string(kShow)});
    // The evaluation's scratch output under "QLX" is emptied once it has been read.
    EXPECT_EQ(Scratch("QLX"), "");
  }
}

// Output the status reader cannot use, or no output at all, counts as a stopped network: the
// caption drops back to Start and the off label shows.
TEST_F(OperationsTest, StatusTakesOutputItCannotReadAsStopped) {
  struct Case {
    const char* what;
    // The fault names the program it hits and its kind; the last field limits it to one run here,
    // and the third gives the cut point for StopAfterLine.
    hostsim::Fault fault;
  } cases[] = {
      {"garbage", {"netsh", hostsim::FaultKind::Garbage, 0, 1}},
      {"output cut before the status line", {"netsh", hostsim::FaultKind::StopAfterLine, 11, 1}},
      {"command hangs", {"netsh", hostsim::FaultKind::Hang, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start();
    // Bounds the wait for the hanging command to 1000 ms, so the hang row ends quickly.
    h().runner.SetTimeoutMs(1000);
    host().started = true;
    host().faults = {c.fault};
    // Starting from "Stop" makes the drop back to "Start" show that the fault was read as stopped.
    form().btn4.SetCaption("Stop");
    form().UpdateCon();
    EXPECT_EQ(form().lbl4.Caption(), "dOrUv is off");
    EXPECT_EQ(form().btn4.Caption(), "Start");
    EXPECT_EQ(Scratch("QLX"), "");
  }
}

TEST_F(OperationsTest, StatusFoundStoppedRewindsTheRunningClip) {
  Start();
  GiveAni1AClip();
  host().started = true;
  form().UpdateCon();
  // The clip is set playing by hand after the running evaluation, so the second evaluation has a
  // running clip to stop.
  form().ani1.SetActive(true);
  host().started = false;
  form().UpdateCon();
  EXPECT_FALSE(form().ani1.Active());
  // Rewound to frame 1, the start frame GiveAni1AClip set, not left where playing stopped.
  EXPECT_EQ(form().ani1.ShownFrame(), 1);
  EXPECT_EQ(form().ani2.ShownFrame(), 0) << "the test gave only ani1 a clip";
}

TEST_F(OperationsTest, PopupShowsTheStoppedNoticeOnlyOnceItExists) {
  Start();
  ui::TForm9& popup = h().Form9();
  ASSERT_TRUE(popup.Created());
  host().started = false;
  form().UpdateCon();
  // lbl3 of the pop-up's frame is the stopped notice; it shows after a stopped reading and hides
  // again after a started one.
  EXPECT_TRUE(popup.frm.lbl3.Visible());
  host().started = true;
  form().UpdateCon();
  EXPECT_FALSE(popup.frm.lbl3.Visible());

  // The start-up's evaluation comes after the pop-up's creation, which found none yet; the pop-up
  // follows it all the same.
  MakeHarness().host.started = false;
  // A second harness with a stopped host: its windows are created without running posted tasks, so
  // the pop-up exists before any evaluation and its notice is still hidden.
  h().CreateWindows();
  EXPECT_FALSE(h().Form9().frm.lbl3.Visible());
  // Running the posted tasks carries out the start-up evaluation, which then reaches the existing
  // pop-up and shows the notice.
  h().ui.RunPostedTasks();
  EXPECT_TRUE(h().Form9().Created());
  EXPECT_TRUE(h().Form9().frm.lbl3.Visible());
}

TEST_F(OperationsTest, ConfiguredCheckLooksForTheNameLabelInEitherLanguage) {
  for (Language language : {Language::Russian, Language::English}) {
    for (bool configured : {true, false}) {
      SCOPED_TRACE(std::string(language == Language::Russian ? "Russian" : "English") +
                   (configured ? " configured" : " not configured"));
      Start(language);
      host().configured = configured;
      // A HostedNetwork of its own over the program's console, internet, clock and both code
      // pages, so its StartUp makes a name check apart from the program's.
      network::HostedNetwork fresh(h().app->Console(), h().internet, h().ui.Clock(), h().app->Services().oemCodePage,
                                   h().app->Services().ansiCodePage);
      fresh.StartUp(/*checkName=*/true);
      EXPECT_EQ(fresh.GetConfiguration(),
                configured ? network::Configuration::Configured : network::Configuration::NotConfigured);
      // The answer is read once and its scratch file emptied.
      EXPECT_EQ(Scratch("QLX").value_or(""), "");
    }
  }
}

TEST_F(OperationsTest, NameCheckWithoutAnAnswerKeepsTheStateAndAsksAgainAtTheNextEvaluation) {
  for (hostsim::FaultKind fault : {hostsim::FaultKind::Hang, hostsim::FaultKind::Garbage}) {
    SCOPED_TRACE(fault == hostsim::FaultKind::Hang ? "hangs" : "garbage");
    Start(Language::English);
    host().configured = true;
    host().started = false;
    network::HostedNetwork fresh(h().app->Console(), h().internet, h().ui.Clock(), h().app->Services().oemCodePage,
                                 h().app->Services().ansiCodePage);
    // Count 1: the fault hits StartUp's name check only, so later runs answer normally.
    host().faults.push_back({"netsh", fault, 0, 1});
    fresh.StartUp(/*checkName=*/true);
    // A hang tells nothing; garbage is an answer without a name label.
    const network::Configuration expected = fault == hostsim::FaultKind::Hang ? network::Configuration::Unknown
                                                                              : network::Configuration::NotConfigured;
    EXPECT_EQ(fresh.GetConfiguration(), expected);
    // Only the hang row goes on to Start, whose own evaluation runs without a fault and turns
    // Unknown into Configured.
    if (expected == network::Configuration::Unknown) {
      // Start is not refused for it: the evaluation before the start asks again and finds the name.
      EXPECT_EQ(fresh.Start(), network::StartOutcome::Started);
      EXPECT_EQ(fresh.GetConfiguration(), network::Configuration::Configured);
    }
  }
}

TEST_F(OperationsTest, DialogLoadsTheNameWithoutItsPrefixAndTheKey) {
  struct Case {
    const char* what;
    Language console;
    std::string ssid;
    std::optional<std::string> key;
    bool configured;
    std::string name, keyShown;  // what the fields read afterwards
  } cases[] = {
      {"Russian, prefixed name", Language::Russian, "QLX-Сеть дома", "ключ 1234", true, "Сеть дома", "ключ 1234"},
      {"English console", Language::English, "QLX-Home", "12345678", true, "Home", "12345678"},
      {"name without the prefix", Language::Russian, "Office", "abcdefgh", true, "Office", "abcdefgh"},
      {"name that is only the prefix", Language::Russian, "QLX-", "abcdefgh", true, "", "abcdefgh"},
      {"prefix inside the name stays", Language::English, "QLX-QLX-x", "abcdefgh", true, "QLX-x", "abcdefgh"},
      {"no user key", Language::Russian, "QLX-Name", std::nullopt, true, "Name", "old key"},
      {"not configured", Language::English, "QLX-Name", "12345678", false, "old name", "old key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.console);
    host().ssid = c.ssid;
    host().key = c.key;
    host().configured = c.configured;
    ui::TForm3& dialog = h().Form3();
    // Old values go in first, so rows where LoadNamePas writes nothing are told apart from rows
    // where it writes an empty name, as "QLX-" becoming "".
    dialog.edt1.SetText("old name");
    dialog.edt2.SetText("old key");
    dialog.edt3.SetText("old key");
    // One leading prefix is cut: "QLX-QLX-x" gives "QLX-x", "Office" stays whole; a missing key or
    // an unconfigured network leaves the old values.
    form().LoadNamePas();
    EXPECT_EQ(dialog.edt1.Text(), c.name);
    EXPECT_EQ(dialog.edt2.Text(), c.keyShown);
    EXPECT_EQ(dialog.edt3.Text(), c.keyShown);
    EXPECT_EQ(Scratch("QLX"), "");
    EXPECT_EQ(Scratch("QLX2"), "");
  }
}

TEST_F(OperationsTest, SleepModesCountReadsEitherConsoleLanguage) {
  struct Case {
    Language console;
    bool started;
    int clients;
  };
  for (const Case c : {Case{Language::Russian, true, 2}, Case{Language::English, true, 1},
                       Case{Language::English, false, 0}, Case{Language::Russian, false, 0}}) {
    SCOPED_TRACE(::testing::Message() << (c.console == Language::Russian ? "Russian" : "English") << ", started "
                                      << c.started);
    Start(c.console);
    host().started = c.started;
    for (int i = 0; i < c.clients; ++i) {
      h().runner.Control({"client", "add", "00:1a:2b:3c:4d:5" + std::to_string(i), "192.168.137.4" + std::to_string(i)});
    }
    const network::ClientCountReading reading = form().Owner().Network().CountClients();
    // The count command answers whether or not the network runs; running is read from the same
    // answer.
    EXPECT_TRUE(reading.answered);
    EXPECT_EQ(reading.running, c.started);
    // A stopped network's answer has no count line.
    EXPECT_EQ(reading.clients, c.started ? std::optional<int>(c.clients) : std::nullopt);
  }
}

}  // namespace
}  // namespace qlx::testing
