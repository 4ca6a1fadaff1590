// The network step of the settings dialog's Apply.
#include "operations_fixture.h"
#include "ui/settings_dialog/tform3.h"
#include "storage/settings_schema.h"
#include "storage/settings_store.h"

namespace qlx::testing {
namespace {

using hostsim::Language;

// The exact text the refusal message must carry, leading spaces included; the tests compare whole
// message texts, so any change in spacing or wording breaks them.
constexpr std::string_view kUnknownError = "   Unknow error of setting new WiFi point";

// Fixture over OperationsTest that puts the program in a never-configured state before each Apply,
// then reads back the message box texts and the stored flags the Apply left behind.
class ConfigurationTest : public OperationsTest {
 protected:
  // A program that has never configured the network, with the dialog holding the new name and key.
  void StartWith(Language language, std::string name, std::string key) {
    Start(language);
    // Forgetting the name after Start makes the Apply the program's first configuration, which the
    // refusal cases rely on when they expect lbl7 to stay "1".
    h().ForgetNetworkName();
    // Drops the runs recorded during start-up, so that Runs().front() and Commands() in the tests
    // see only what the Apply ran.
    ForgetRuns();
    h().Form3().edt1.SetText(std::move(name));
    h().Form3().edt2.SetText(std::move(key));
    // The sound option starts off; SuccessPlaysTheSoundWhenTheOptionIsOn turns it on after this
    // call.
    h().Form3().chk6.SetChecked(false);
  }
  // Reads the flag back from the form's settings store, so a check sees what the Apply persisted.
  bool Stored(const storage::BoolSetting& setting) { return form().Settings().Read(setting); }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    // Keeps only each message's request text, in the order shown, so one comparison checks both
    // what was shown and that nothing else was.
    for (const auto& message : h().ui.Messages()) texts.push_back(message.request.text);
    return texts;
  }
};

TEST_F(ConfigurationTest, SuccessInEitherLanguageConfiguresAndAllowsAStart) {
  // Each pass calls StartWith, which starts the program again, so the two console languages share
  // no state.
  for (Language language : {Language::Russian, Language::English}) {
    SCOPED_TRACE(language == Language::Russian ? "Russian" : "English");
    StartWith(language, "Home", "secret-key");
    // Queues Ok as the answer to the next modal message; the success message is answered from this
    // queue.
    h().ui.ExpectMessage(widgets::ModalResult::Ok);
    form().ApplyNetworkSettings();
    // The typed name reaches the host with the "QLX-" prefix, while the key arrives unchanged.
    EXPECT_EQ(host().ssid, "QLX-Home");
    EXPECT_EQ(host().key, "secret-key");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"    Success !"});
    // "4" after a success, against "1" after each refusal below, is the lbl7 caption that marks
    // the configured state.
    EXPECT_EQ(form().lbl7.Caption(), "4");
    EXPECT_TRUE(Stored(storage::settings::kEdit));
    EXPECT_FALSE(Stored(storage::settings::kFStart));
    EXPECT_EQ(form().lbl4.Caption(), "dOrUv is off") << "the status is evaluated after the change";
    EXPECT_TRUE(h().sounds.played.empty()) << "the sound option is off";
    EXPECT_FALSE(form().dwtskbrprgrsndctr1.Marquee());
    // Scratch("QLX") is the file named by a run's outputName; it is expected empty once the answer
    // has been read.
    EXPECT_EQ(Scratch("QLX"), "");

    // The click starts the network, which shows the Apply left the program ready to start.
    form().btn4.Click();
    EXPECT_TRUE(host().started);
    EXPECT_EQ(form().btn4.Caption(), "Stop");
  }
}

TEST_F(ConfigurationTest, SuccessPlaysTheSoundWhenTheOptionIsOn) {
  StartWith(Language::Russian, "Home", "secret-key");
  h().Form3().chk6.SetChecked(true);
  h().ui.ExpectMessage(widgets::ModalResult::Ok);
  form().ApplyNetworkSettings();
  EXPECT_EQ(h().sounds.played, std::vector<std::string>{"SystemAsterisk"});
}

TEST_F(ConfigurationTest, NameAndKeyReachNetshExactlyAsTyped) {
  // Shell metacharacters, percent-sign variables, quotes with a trailing backslash and Cyrillic
  // text; each name and key must reach netsh as one unaltered argument.
  const std::pair<std::string, std::string> cases[] = {
      {"a&b>c|d", "p^a(s)s<w>o!rd"},
      {"100%PATH%", "%USERNAME%1234"},
      {"say \"hi\"", "key \"with\" quotes\\"},
      {"Сеть", "ключ-ключ"},
  };
  for (const auto& [name, key] : cases) {
    SCOPED_TRACE(name);
    StartWith(Language::Russian, name, key);
    h().ui.ExpectMessage(widgets::ModalResult::Ok);
    form().ApplyNetworkSettings();
    EXPECT_EQ(host().ssid, "QLX-" + name);
    EXPECT_EQ(host().key, key);
    const std::vector<HostsimRunner::Run> runs = Runs();
    ASSERT_FALSE(runs.empty());
    const HostsimRunner::Run& run = runs.front();
    // parsed.ok() is false when the recorded command line cannot be split back into arguments, and
    // its error is streamed to say why.
    EXPECT_TRUE(run.parsed.ok()) << run.parsed.error;
    // Seven arguments exactly: the name and the key each stay inside a single argument, so no
    // character in them split or expanded the command.
    EXPECT_EQ(run.parsed.arguments,
              (std::vector<std::string>{"wlan", "set", "hostednetwork", "mode=allow", "ssid=QLX-" + name,
                                        "key=" + key, "keyUsage=persistent"}));
    EXPECT_EQ(run.outputName, "QLX");
    EXPECT_EQ(form().lbl7.Caption(), "4");
  }
}

TEST_F(ConfigurationTest, RefusalsLeaveTheProgramUnconfigured) {
  struct Case {
    const char* what;
    Language console;
    // Each refuse function changes the simulated host after StartWith has reset it and before the
    // Apply runs.
    void (*refuse)(hostsim::HostState&);
    std::string key;
    bool rightsWarning;  // otherwise the unknown-error message
  } cases[] = {
      {"no rights, Russian", Language::Russian, [](hostsim::HostState& s) { s.rights = false; }, "secret-key", true},
      {"no rights, English", Language::English, [](hostsim::HostState& s) { s.rights = false; }, "secret-key", true},
      {"key too short", Language::Russian, [](hostsim::HostState&) {}, "short", false},
      // Two success lines and then nothing: the answer is incomplete.
      {"third line missing", Language::Russian,
       [](hostsim::HostState& s) { s.faults = {{"netsh", hostsim::FaultKind::StopAfterLine, 2, 1}}; }, "secret-key",
       false},
      {"command hangs", Language::English,
       [](hostsim::HostState& s) { s.faults = {{"netsh", hostsim::FaultKind::Hang, 0, 1}}; }, "secret-key", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartWith(c.console, "Home", c.key);
    // The 1000 ms bound lets the hanging-command case end in a refusal instead of blocking the
    // test.
    h().runner.SetTimeoutMs(1000);
    c.refuse(host());
    // ExpectWarning appends to warnings, so it is cleared on every pass.
    warnings.clear();
    // A refusal for missing rights is shown in the warning window; the other refusals show
    // kUnknownError in a message box, so a different modal is expected.
    if (c.rightsWarning) {
      ExpectWarning();
    } else {
      h().ui.ExpectMessage(widgets::ModalResult::Ok);
    }
    form().ApplyNetworkSettings();
    if (c.rightsWarning) {
      EXPECT_EQ(warnings, std::vector<std::string>{"Run as Administrator !"});
      EXPECT_TRUE(MessageTexts().empty());
    } else {
      EXPECT_EQ(MessageTexts(), std::vector<std::string>{std::string(kUnknownError)});
    }
    EXPECT_EQ(form().lbl7.Caption(), "1");
    // Every refusal leaves both the form and the stored kEdit flag unconfigured.
    EXPECT_FALSE(form().IsConfigured());
    EXPECT_FALSE(Stored(storage::settings::kEdit));
    EXPECT_FALSE(form().dwtskbrprgrsndctr1.Marquee());
    EXPECT_EQ(Scratch("QLX"), "");
  }
}

TEST_F(ConfigurationTest, AKeyThatCannotTravelIsNeverRunNorShown) {
  // A key holding CR LF cannot be passed as one argument, so the Apply must refuse it before
  // running netsh.
  StartWith(Language::Russian, "Home", "line\r\nbreak");
  // An earlier command's success left in the file must not be taken for this one's.
  PutScratch("QLX", "The hosted network mode has been set to allow. \r\n"
                    "The SSID of the hosted network has been successfully changed. \r\n"
                    "The user key passphrase of the hosted network has been successfully changed. \r\n");
  h().ui.ExpectMessage(widgets::ModalResult::Ok);
  form().ApplyNetworkSettings();
  // An empty Commands() shows no command ran at all, not even a refused one.
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{std::string(kUnknownError)});
  // "12345678" is the host's key from before the Apply; the refused key never replaced it.
  EXPECT_EQ(host().key, "12345678");
  EXPECT_EQ(form().lbl7.Caption(), "1");
  EXPECT_FALSE(form().IsConfigured());
  // Nothing ran, so the file was neither read nor touched.
  EXPECT_NE(Scratch("QLX").value_or(""), "");
}

// The key is checked on both outcomes: the success message and the rights warning.
TEST_F(ConfigurationTest, TheKeyAppearsInNoMessageWarningOrBalloon) {
  const std::string key = "very-secret-key";
  for (bool rights : {true, false}) {
    SCOPED_TRACE(rights ? "success" : "refused");
    StartWith(Language::English, "Home", key);
    host().rights = rights;
    warnings.clear();
    if (rights) {
      h().ui.ExpectMessage(widgets::ModalResult::Ok);
    } else {
      ExpectWarning();
    }
    form().ApplyNetworkSettings();
    // Each shown text is searched for the key, and the failing text is streamed so the leak can be
    // found.
    for (const std::string& text : MessageTexts()) EXPECT_EQ(text.find(key), std::string::npos) << text;
    for (const std::string& text : warnings) EXPECT_EQ(text.find(key), std::string::npos) << text;
    for (const auto& balloon : h().ui.Balloons()) {
      EXPECT_EQ(balloon.title.find(key), std::string::npos);
      EXPECT_EQ(balloon.text.find(key), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace qlx::testing
