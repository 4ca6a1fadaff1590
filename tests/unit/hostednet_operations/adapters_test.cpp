// The hosted adapter's address prefix, the adapter list and the adapter restart.
#include "operations_fixture.h"
#include "storage/settings_schema.h"
#include "storage/settings_store.h"
#include "text/code_page.h"

namespace qlx::testing {
namespace {

using hostsim::AdapterKind;
using hostsim::Language;

// These are the adapter names the Russian tests look up in the list and pass to netsh, compared as
// exact texts.
const std::string kRuHosted = "Беспроводное сетевое соединение 2";
const std::string kRuWireless = "Беспроводное сетевое соединение";

// Adds helpers over OperationsTest that load the adapter list, read the remembered restart, choose
// an adapter and press the restart button.
class AdaptersTest : public OperationsTest {
 protected:
  // Builds the list afresh, as the main window's creation does, with `restarted` remembered.
  void LoadList(const std::string& restarted) {
    {
      // The batch lives only inside these braces, so the write is finished before LoadAdapters
      // reads the setting.
      storage::SettingsWriteBatch batch = form().Settings().BeginWrite();
      batch.Write(storage::settings::kRestart, restarted);
    }
    // Clearing the items and forgetting earlier runs first means the checks see only what this
    // load adds and runs.
    form().cbbAdapter.ClearItems();
    ForgetRuns();
    form().LoadAdapters();
  }
  std::string StoredRestart() { return form().Settings().Read(storage::settings::kRestart); }
  // Returns null when no simulated adapter has that name. Callers dereference the result, so the
  // name must exist.
  const hostsim::Adapter* AdapterNamed(const std::string& name) {
    for (const hostsim::Adapter& adapter : host().adapters) {
      if (adapter.name == name) return &adapter;
    }
    return nullptr;
  }
  // Clicks "OK" of the side panel; the button is usable only while the panel is open.
  void ClickRestart() {
    form().grp1.SetVisible(true);
    form().btnRestart.SetEnabled(true);
    form().btnRestart.Click();
  }
  // Chooses an adapter of the list by its text.
  void Choose(const std::string& name) {
    // The selection is made by position, so the text must match an item exactly. A missing text
    // fails the helper's assertion and leaves the selection as it was.
    const auto& items = form().cbbAdapter.Items();
    const auto it = std::find(items.begin(), items.end(), name);
    ASSERT_NE(it, items.end()) << name;
    form().cbbAdapter.Select(static_cast<int>(it - items.begin()));
  }
};

TEST_F(AdaptersTest, PrefixIsTheHostedAdapterAddressUpToItsLastDot) {
  struct Case {
    const char* what;
    Language console;
    bool started;
    std::string hostedAddress;
    std::string prefix;
  } cases[] = {
      {"Russian, started", Language::Russian, true, "192.168.137.1", "192.168.137."},
      {"English, started", Language::English, true, "192.168.137.1", "192.168.137."},
      {"another address range", Language::Russian, true, "10.20.30.1", "10.20.30."},
      {"stopped: the hosted adapter has no address", Language::Russian, false, "192.168.137.1", "0.0.0.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.console);
    host().started = c.started;
    // FindAdapter gives a pointer into the simulated host, so the address is changed in place
    // before the prefix is asked for.
    hostsim::FindAdapter(host(), AdapterKind::Hosted)->ipv4 = c.hostedAddress;
    EXPECT_EQ(form().Owner().Network().WirelessPrefix(), c.prefix);
    EXPECT_EQ(Commands(), std::vector<std::string>{"ipconfig"});
    EXPECT_EQ(Scratch("QLX"), "");
  }
}

// Item 0 is the placeholder, shown in the UI language, which can differ from the console language;
// the adapters follow it. NO means nothing is remembered, so the placeholder stays selected and
// the hint is empty. A remembered adapter that is listed is selected and becomes the hint.
TEST_F(AdaptersTest, ListHoldsTheFirstTwoWirelessAdaptersAndTheRememberedOne) {
  struct Case {
    const char* what;
    Language console;
    const char* uiLanguage;
    std::string restarted;
    std::vector<std::string> items;
    int selected;
    std::string hint;
  } cases[] = {
      {"Russian, nothing remembered", Language::Russian, "Русский", "NO",
       {"Выберите адаптер ...", kRuHosted, kRuWireless}, 0, ""},
      {"Russian, remembered adapter", Language::Russian, "English", kRuWireless,
       {"Select adapter ...", kRuHosted, kRuWireless}, 2, kRuWireless},
      {"English console", Language::English, "English", "Wi-Fi",
       {"Select adapter ...", "Local Area Connection* 2", "Wi-Fi"}, 2, "Wi-Fi"},
      // The remembered adapter is gone: nothing is selected and there is no hint.
      {"remembered adapter gone", Language::English, "English", "Old USB stick",
       {"Select adapter ...", "Local Area Connection* 2", "Wi-Fi"}, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.console, c.uiLanguage);
    LoadList(c.restarted);
    EXPECT_EQ(form().cbbAdapter.Items(), c.items);
    EXPECT_EQ(form().cbbAdapter.ItemIndex(), c.selected);
    EXPECT_EQ(form().cbbAdapter.Hint(), c.hint);
    EXPECT_EQ(Commands(), std::vector<std::string>{"ipconfig"});
    EXPECT_EQ(Scratch("QLX"), "");
    // QLX2 may never have been created, so a missing file counts as empty.
    EXPECT_EQ(Scratch("QLX2").value_or(""), "");
  }
}

TEST_F(AdaptersTest, ListShowsTwoAdaptersAtMostAndIsAsWideAsTheLongestName) {
  Start(Language::English);
  const std::string longName = "Wireless Network Connection 12345";  // 33 characters
  hostsim::Adapter third = *hostsim::FindAdapter(host(), AdapterKind::Wireless);
  third.name = "Third";
  // The copy of the wireless adapter goes to the front of the host's list. Third and the hosted
  // adapter then fill the two places, and Wi-Fi is dropped.
  host().adapters.insert(host().adapters.begin(), third);
  hostsim::FindAdapter(host(), AdapterKind::Hosted)->name = longName;
  LoadList("NO");
  EXPECT_EQ(form().cbbAdapter.Items(), (std::vector<std::string>{"Select adapter ...", "Third", longName}));
  // The widest name is 33 characters. Entering the list sets its drop-down width to the sample
  // letter's width times that count.
  EXPECT_EQ(form().AdapterNameWidth(), 33);
  form().cbbAdapterEnter();
  // A zero sample width would make the product check pass trivially.
  ASSERT_GT(form().lblSample.Width(), 0);
  EXPECT_EQ(form().cbbAdapter.DropDownWidth(), form().lblSample.Width() * 33);

  // Short names keep the width at its least.
  hostsim::FindAdapter(host(), AdapterKind::Hosted)->name = "Hosted";
  LoadList("NO");
  // Third, Hosted and the placeholder are all shorter than 20 characters, so the width falls back
  // to 20.
  EXPECT_EQ(form().AdapterNameWidth(), 20);
}

TEST_F(AdaptersTest, NamesAreCountedInCharactersNotBytes) {
  Start(Language::Russian);
  const std::string name = "Беспроводное сетевое соединение 123";  // 35 characters, more bytes
  hostsim::FindAdapter(host(), AdapterKind::Wireless)->name = name;
  LoadList("NO");
  EXPECT_EQ(form().cbbAdapter.Items().back(), name);
  // 35 is the character count. Counting UTF-8 bytes would give more, since each Cyrillic letter
  // takes two bytes.
  EXPECT_EQ(form().AdapterNameWidth(), 35);
}

TEST_F(AdaptersTest, AdapterNamesAreReadInTheAnsiPageFromTheConsolePage) {
  // The Russian console writes code page 866; the list shows the name the system gave in UTF-8.
  Start(Language::Russian);
  const std::string name = "Сеть";
  // Every wireless and hosted adapter gets the same name, while Ethernet keeps its own. The check
  // that every listed name equals it therefore also shows Ethernet adapters are not listed.
  for (hostsim::Adapter& adapter : host().adapters) {
    if (adapter.kind != AdapterKind::Ethernet) adapter.name = name;
  }
  const network::AdapterList adapters = form().Owner().Network().Adapters();
  ASSERT_FALSE(adapters.names.empty());
  for (const std::string& listed : adapters.names) EXPECT_EQ(listed, name);
  // widestName counts the four letters of the name, not its UTF-8 bytes.
  EXPECT_EQ(adapters.widestName, 4);
  // The answer is read and the scratch file emptied; nothing else is written.
  EXPECT_EQ(Scratch("QLX"), "");
}

TEST_F(AdaptersTest, ChoosingAnAdapterSetsTheHint) {
  Start(Language::English);
  LoadList("NO");
  Choose("Wi-Fi");
  EXPECT_EQ(form().cbbAdapter.Hint(), "Wi-Fi");
  // Choosing the placeholder clears the hint.
  form().cbbAdapter.Select(0);
  EXPECT_EQ(form().cbbAdapter.Hint(), "");
}

TEST_F(AdaptersTest, RestartWithoutAChosenAdapterOpensTheListAndRunsNothing) {
  // 0 is the placeholder and -1 is no selection; both count as no adapter chosen.
  for (int selected : {0, -1}) {
    SCOPED_TRACE(selected);
    // Recording forwarded changes is turned on, so ForwardedChanges holds the drop-down request
    // checked below.
    recordForwarding = true;
    Start(Language::English);
    LoadList("NO");
    form().cbbAdapter.SetItemIndex(selected);
    ForgetRuns();
    // Both logs are cleared just before the click, so only the click's effects are checked.
    h().ui.ClearForwarded();
    ClickRestart();
    EXPECT_TRUE(Commands().empty());
    const HeadlessBackend::Forwarded opened{"cbbAdapter", widgets::Aspect::DropDown, -1};
    const auto& forwarded = h().ui.ForwardedChanges();
    EXPECT_NE(std::find(forwarded.begin(), forwarded.end(), opened), forwarded.end()) << "the list opens";
    // As wide as "Local Area Connection* 2" in the sample letter's width.
    EXPECT_EQ(form().cbbAdapter.DropDownWidth(), form().lblSample.Width() * 24);
    EXPECT_EQ(StoredRestart(), "NO");
  }
}

TEST_F(AdaptersTest, RestartSwitchesTheAdapterOffAndOnOrTellsAboutRights) {
  struct Case {
    Language console;
    const char* uiLanguage;
    std::string adapter;
    bool rights;
    std::string title, text;
  } cases[] = {
      {Language::Russian, "Русский", kRuWireless, true, kRuWireless + " был перезапущен", " "},
      {Language::English, "English", "Wi-Fi", true, "Wi-Fi was restarted", " "},
      // Without rights Windows answers as for an unknown adapter; nothing is switched on afterwards.
      {Language::Russian, "Русский", kRuHosted, false, "Не удалось перезапустить " + kRuHosted,
       "Запустите программу от Имени Администратора"},
      {Language::English, "English", "Wi-Fi", false, "Unable to restart Wi-Fi", "Run as Administrator"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.adapter + (c.rights ? "" : ", no rights"));
    Start(c.console, c.uiLanguage);
    LoadList("NO");
    Choose(c.adapter);
    // A client row is added, so the row count below shows whether a restart clears the list.
    form().lv1.AddRow({"phone", 0, {}});
    host().rights = c.rights;
    ForgetRuns();
    // The time before the click is taken from the UI clock. The checks measure the restart's pause
    // against this clock.
    const std::uint64_t before = h().ui.Clock().NowMs();
    ClickRestart();

    const std::vector<HostsimRunner::Run> runs = Runs();
    // With rights, the adapter is switched off and then on in two netsh runs. Without rights the
    // first run fails and no second run is made.
    ASSERT_EQ(runs.size(), c.rights ? 2u : 1u);
    EXPECT_EQ(runs[0].parsed.arguments,
              (std::vector<std::string>{"interface", "set", "interface", "name=" + c.adapter, "admin=DISABLED"}));
    EXPECT_EQ(runs[0].outputName, "QLX");
    if (c.rights) {
      EXPECT_EQ(runs[1].parsed.arguments,
                (std::vector<std::string>{"interface", "set", "interface", "name=" + c.adapter, "admin=ENABLED"}));
      EXPECT_EQ(runs[1].outputName, "QLX");
      EXPECT_GE(h().ui.Clock().NowMs() - before, 3000u) << "the adapter stays off for a moment";
    }
    // Either way the adapter ends up enabled: it was switched on again, or it was never switched
    // off.
    EXPECT_TRUE(AdapterNamed(c.adapter)->enabled);

    ASSERT_FALSE(h().ui.Balloons().empty());
    EXPECT_EQ(h().ui.Balloons().back().title, c.title);
    // A successful restart shows its title with a single blank as the text.
    EXPECT_EQ(h().ui.Balloons().back().text, c.text);
    // Only a restart that went through is remembered, and its clients reconnect into a fresh list.
    EXPECT_EQ(StoredRestart(), c.rights ? c.adapter : "NO");
    EXPECT_EQ(form().lv1.RowCount(), c.rights ? 0 : 1);
    // The button is usable again and the cursor is back to normal, whether or not the restart
    // worked.
    EXPECT_TRUE(form().btnRestart.Enabled());
    EXPECT_EQ(h().ui.CurrentCursor(), widgets::CursorKind::Default);
    EXPECT_EQ(Scratch("QLX"), "");
  }
}

TEST_F(AdaptersTest, RestartSucceedsOnlyWhenBothStepsAnswerSuccess) {
  // A step that hangs, or answers with anything but the system's success, is named in the balloon;
  // nothing is remembered and the list keeps its rows.
  struct Case {
    const char* what;
    std::string failingSwitch;  // "admin=DISABLED" or "admin=ENABLED"
    hostsim::FaultKind fault;
    std::string text;
    int runs;
  } cases[] = {
      {"switching off hangs", "admin=DISABLED", hostsim::FaultKind::Hang,
       "The adapter could not be switched off; nothing was changed", 1},
      {"switching off answers garbage", "admin=DISABLED", hostsim::FaultKind::Garbage,
       "The adapter could not be switched off; nothing was changed", 1},
      {"switching on hangs", "admin=ENABLED", hostsim::FaultKind::Hang,
       "The adapter was switched off but could not be switched on again: switch it on in Network Connections", 2},
      {"switching on answers garbage", "admin=ENABLED", hostsim::FaultKind::Garbage,
       "The adapter was switched off but could not be switched on again: switch it on in Network Connections", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(Language::English, "English");
    LoadList("NO");
    Choose("Wi-Fi");
    form().lv1.AddRow({"phone", 0, {}});
    // The hook adds a fault just before the run whose last argument is the failing switch, so only
    // that step misbehaves.
    h().runner.beforeRun = [&](const ParsedCommand& command) {
      if (!command.arguments.empty() && command.arguments.back() == c.failingSwitch) {
        host().faults.push_back({"netsh", c.fault, 0, 1});
      }
    };
    ForgetRuns();
    ClickRestart();
    // The hook captures the loop's case by reference, so it is cleared before that case goes away
    // and any later run could call it.
    h().runner.beforeRun = nullptr;

    // A failed switch-off ends the restart after one run. A failed switch-on comes after the
    // switch-off, so there are two runs.
    EXPECT_EQ(Runs().size(), static_cast<size_t>(c.runs));
    ASSERT_FALSE(h().ui.Balloons().empty());
    EXPECT_EQ(h().ui.Balloons().back().title, "Unable to restart Wi-Fi");
    EXPECT_EQ(h().ui.Balloons().back().text, c.text);
    // Nothing is remembered and the client row stays, unlike after a restart that succeeds.
    EXPECT_EQ(StoredRestart(), "NO");
    EXPECT_EQ(form().lv1.RowCount(), 1);
    EXPECT_TRUE(form().btnRestart.Enabled());
    EXPECT_EQ(Scratch("QLX"), "");
  }
}

TEST_F(AdaptersTest, AnAdapterNameWithSpecialCharactersReachesNetshLiterally) {
  Start(Language::English);
  // The name mixes characters that the Windows command shell treats specially: an ampersand,
  // double quotes, percent signs, a caret and an exclamation mark.
  const std::string name = "Wi-Fi & \"Home\" (5%PATH%)^!";
  hostsim::FindAdapter(host(), AdapterKind::Wireless)->name = name;
  LoadList("NO");
  Choose(name);
  ForgetRuns();
  ClickRestart();
  ASSERT_EQ(Runs().size(), 2u);
  for (const HostsimRunner::Run& run : Runs()) {
    // Each run must parse as netsh with five arguments, the fourth carrying the whole name
    // unchanged.
    EXPECT_TRUE(run.parsed.ok()) << run.parsed.error;
    EXPECT_EQ(run.parsed.program, "netsh");
    ASSERT_EQ(run.parsed.arguments.size(), 5u);
    EXPECT_EQ(run.parsed.arguments[3], "name=" + name);
  }
  // Once both steps succeed, the name is remembered exactly as given.
  EXPECT_EQ(StoredRestart(), name);
}

}  // namespace
}  // namespace qlx::testing
