// The side panel's Internet sharing choice over the simulated console and a fake of the system's
// sharing manager: remembered, applied after every start, removed only by "off", and every failure
// told without touching the running network.
#include <algorithm>

#include "network/internet_sharing/internet_sharing.h"
#include "operations_fixture.h"
#include "storage/settings_store.h"

namespace qlx::testing {
namespace {

using hostsim::Language;
using platform::SharingResult;
using Pair = FakeInternetSharing::SharedPair;

class InternetSharingTest : public OperationsTest {
 protected:
  FakeInternetSharing& sharing() { return h().sharing; }

  // Opens the side panel as the user does; the list of connections is read then.
  void OpenPanel() {
    form().btnShow.Click();
    ASSERT_TRUE(form().cbbSharing.Visible());
  }

  // Picks the connection of that name in the sharing list.
  void Choose(const std::string& connection) {
    const std::vector<std::string>& items = form().cbbSharing.Items();
    const auto found = std::find(items.begin() + 1, items.end(), connection);
    ASSERT_NE(found, items.end()) << connection << " is not offered";
    form().cbbSharing.Select(static_cast<int>(found - items.begin()));
  }
  void ChooseOff() { form().cbbSharing.Select(0); }

  std::string Remembered() {
    return network::InternetSharing::StoredChoice(form().Settings()).value_or("(off)");
  }
};

TEST_F(InternetSharingTest, ChoiceIsRememberedAndAppliedAfterTheStartInBothLanguages) {
  struct Case {
    Language console;
    std::string connection;  // the wired connection of that system
    std::string hosted;      // the hosted network's adapter, as ipconfig names it
    std::string off;         // the list's first entry in the interface language
    const char* uiLanguage;
  } cases[] = {
      {Language::English, "Ethernet", "Local Area Connection* 2", "off", "English"},
      {Language::Russian, "Подключение по локальной сети", "Беспроводное сетевое соединение 2", "выкл.", "Русский"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.connection);
    Start(c.console, c.uiLanguage);
    OpenPanel();
    EXPECT_EQ(form().cbbSharing.Items().front(), c.off);
    EXPECT_EQ(form().cbbSharing.ItemIndex(), 0) << "nothing shares until the user chooses";

    Choose(c.connection);
    EXPECT_TRUE(sharing().shareCalls.empty()) << "a stopped network has no adapter to share with";
    EXPECT_EQ(Remembered(), c.connection);

    form().btn4.Click();
    ASSERT_TRUE(host().started);
    EXPECT_EQ(sharing().shared, (Pair{c.connection, c.hosted}));
    EXPECT_EQ(form().lbl3.Caption(), c.console == Language::English ? "Internet shared" : "Интернет раздается");
  }
}

TEST_F(InternetSharingTest, EveryStartAppliesTheChoiceAgainAndOnlyOffRemovesIt) {
  Start(Language::English);
  OpenPanel();
  Choose("Ethernet");
  form().btn4.Click();
  ASSERT_EQ(sharing().shareCalls.size(), 1u);

  // A stop leaves the system's sharing alone; the next start sets it again.
  form().btn4.Click();
  ASSERT_FALSE(host().started);
  EXPECT_EQ(sharing().stopCalls, 0);
  EXPECT_EQ(form().lbl3.Caption(), "Internet access") << "a stopped network shares nothing";
  form().btn4.Click();
  EXPECT_EQ(sharing().shareCalls.size(), 2u);
  EXPECT_EQ(form().lbl3.Caption(), "Internet shared");

  ChooseOff();
  EXPECT_EQ(sharing().stopCalls, 1);
  EXPECT_FALSE(sharing().shared.has_value());
  EXPECT_EQ(Remembered(), "(off)");
  EXPECT_EQ(form().lbl3.Caption(), "Internet access");
  EXPECT_TRUE(host().started) << "turning sharing off leaves the network running";

  // With "off" remembered, a start shares nothing.
  form().btn4.Click();
  form().btn4.Click();
  EXPECT_EQ(sharing().shareCalls.size(), 2u);
}

TEST_F(InternetSharingTest, ChoosingWhileTheNetworkRunsSharesAtOnce) {
  Start(Language::Russian);
  form().btn4.Click();
  ASSERT_TRUE(host().started);
  OpenPanel();
  // The running network's own adapter is no connection to take the Internet from.
  const std::vector<std::string>& items = form().cbbSharing.Items();
  EXPECT_EQ(std::count(items.begin(), items.end(), "Беспроводное сетевое соединение 2"), 0);
  Choose("Подключение по локальной сети");
  EXPECT_EQ(sharing().shared, (Pair{"Подключение по локальной сети", "Беспроводное сетевое соединение 2"}));
}

TEST_F(InternetSharingTest, EveryFailureIsToldAndTheNetworkKeepsRunning) {
  struct Case {
    SharingResult answer;
    std::string warning;  // the first line of the warning window
  } cases[] = {
      {SharingResult::Unavailable, "Internet sharing is not available on this system."},
      {SharingResult::NoRights, "Internet sharing needs administrator rights."},
      {SharingResult::PublicNotFound, "Internet sharing: the chosen connection was not found."},
      {SharingResult::PrivateNotFound, "Internet sharing: the hosted network's adapter was not found."},
      {SharingResult::Failed, "Internet sharing could not be changed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    // Chosen while the network runs ...
    Start(Language::English);
    form().btn4.Click();
    OpenPanel();
    sharing().shareAnswer = c.answer;
    warnings.clear();
    ExpectWarning();
    Choose("Ethernet");
    EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
    EXPECT_TRUE(host().started);
    EXPECT_EQ(form().btn4.Caption(), "Stop");
    EXPECT_EQ(form().lbl3.Caption(), "Internet not shared");
    EXPECT_EQ(Remembered(), "Ethernet") << "the choice stays for the next start";

    // ... and applied after a start.
    form().btn4.Click();
    warnings.clear();
    ExpectWarning();
    form().btn4.Click();
    EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
    EXPECT_TRUE(host().started);
    EXPECT_EQ(form().btn4.Caption(), "Stop");
  }
}

// Windows shares one connection at a time: a choice that would turn off the sharing of another
// connection asks first, and a "No" leaves the system, the remembered choice and the list as they were.
TEST_F(InternetSharingTest, ReplacingAnotherConnectionsSharingAsksFirst) {
  struct Case {
    const char* uiLanguage;
    widgets::ModalResult answer;
    std::string question;
  } cases[] = {
      {"English", widgets::ModalResult::No,
       "The Internet of \"Wi-Fi 3\" is shared already. Windows shares one connection at a time, so sharing "
       "\"Ethernet\" turns that off.\r\n\r\nShare it instead?"},
      {"Русский", widgets::ModalResult::Yes,
       "Интернет подключения «Wi-Fi 3» уже раздаётся. Windows раздаёт только одно подключение, поэтому раздача "
       "«Ethernet» отключит прежнюю.\r\n\r\nРаздавать новое подключение?"},
  };
  const Pair another{"Wi-Fi 3", "Ethernet 2"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uiLanguage);
    Start(Language::English, c.uiLanguage);
    form().btn4.Click();
    OpenPanel();
    sharing().shared = another;
    h().ui.ExpectMessage(c.answer);
    Choose("Ethernet");
    ASSERT_EQ(h().ui.Messages().size(), 1u);
    EXPECT_EQ(h().ui.Messages()[0].request.text, c.question);
    EXPECT_EQ(h().ui.Messages()[0].request.buttons, widgets::MessageButtons::YesNo);
    if (c.answer == widgets::ModalResult::No) {
      EXPECT_TRUE(sharing().shareCalls.empty());
      EXPECT_EQ(sharing().shared, another);
      EXPECT_EQ(Remembered(), "(off)");
      EXPECT_EQ(form().cbbSharing.ItemIndex(), 0);
    } else {
      EXPECT_EQ(sharing().shared, (Pair{"Ethernet", "Local Area Connection* 2"}));
      EXPECT_EQ(Remembered(), "Ethernet");
      // The connection that shares already replaces nothing.
      Choose("Ethernet");
    }
    // Nor does "off".
    ChooseOff();
    EXPECT_EQ(h().ui.Messages().size(), 1u);
    EXPECT_EQ(h().ui.PendingAnswers(), 0u);
  }
}

TEST_F(InternetSharingTest, TurningSharingOffCanFailToo) {
  Start(Language::English);
  OpenPanel();
  Choose("Ethernet");
  sharing().stopAnswer = SharingResult::NoRights;
  ExpectWarning();
  ChooseOff();
  EXPECT_EQ(warnings, std::vector<std::string>{"Internet sharing needs administrator rights."});
  EXPECT_EQ(Remembered(), "(off)");
}

TEST_F(InternetSharingTest, ARememberedConnectionThatIsGoneStaysChosen) {
  Start(Language::English);
  OpenPanel();
  Choose("Ethernet");
  ASSERT_EQ(h().runner.Control({"adapter", "remove", "Ethernet"}).exitCode, 0);
  form().btnHide.Click();
  OpenPanel();
  EXPECT_EQ(form().cbbSharing.Text(), "Ethernet");
  EXPECT_TRUE(form().lblSharing.Visible());
}

// The hosted adapter is found by its address: a network the system reports running but whose adapter
// has none cannot be paired.
TEST_F(InternetSharingTest, NoHostedAddressMeansNoHostedAdapter) {
  Start(Language::English);
  form().btn4.Click();
  hostsim::FindAdapter(host(), hostsim::AdapterKind::Hosted)->ipv4.clear();
  OpenPanel();
  ExpectWarning();
  Choose("Ethernet");
  EXPECT_EQ(warnings, std::vector<std::string>{"Internet sharing: the hosted network's adapter was not found."});
  EXPECT_TRUE(sharing().shareCalls.empty());
}

}  // namespace
}  // namespace qlx::testing
