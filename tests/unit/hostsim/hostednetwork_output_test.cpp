// "netsh wlan show hostednetwork" and its security form, byte for byte, in both console languages.
#include <gtest/gtest.h>

#include "console_lines.h"

namespace qlx::hostsim::testing {
namespace {

// The exact-output tests and the position test build on this state: started, with two clients, the
// first with an address and a name and the second with both empty. The expected output lists each
// client only by MAC and status word, so the empty fields change nothing on screen and the count
// line reads 2.
HostState StartedWithTwoClients(Language language) {
  HostState state = DefaultState(language);
  state.started = true;
  state.clients.push_back(Client{"00:1a:2b:3c:4d:5e", "192.168.137.45", "phone", 0, 0});
  state.clients.push_back(Client{"a4:5e:60:11:22:33", "", "", 0, 0});
  return state;
}

TEST(ShowHostedNetwork, EnglishStartedMatchesTheWindowsOutputExactly) {
  HostState state = StartedWithTwoClients(Language::English);
  // The comparison is byte for byte, so the trailing space after each heading, the three spaces
  // after the status heading and the blank lines at both ends are all part of what must match.
  const std::string expected = Sample(
      "\n"
      "Hosted network settings \n"
      "----------------------- \n"
      "    Mode                   : Allowed\n"
      "    SSID name              : \"QLX-Name\"\n"
      "    Max number of clients  : 100\n"
      "    Authentication         : WPA2-Personal\n"
      "    Cipher                 : CCMP\n"
      "\n"
      "Hosted network status   \n"
      "--------------------- \n"
      "    Status                 : Started\n"
      "    BSSID                  : 68:94:23:b9:86:9d\n"
      "    Radio type             : 802.11n\n"
      "    Channel                : 11\n"
      "    Number of clients      : 2\n"
      "        00:1a:2b:3c:4d:5e        Authenticated\n"
      "        a4:5e:60:11:22:33        Authenticated\n"
      "\n",
      Language::English);
  EXPECT_EQ(Exec(state, {"netsh", "wlan", "show", "hostednetwork"}).output, expected);
}

TEST(ShowHostedNetwork, RussianStartedMatchesTheWindowsOutputExactly) {
  HostState state = StartedWithTwoClients(Language::Russian);
  // The Russian labels do not share one width: the SSID label's colon sits one column past the
  // others' and the client-count label's colon three columns before, so those values start at
  // different columns than in English.
  const std::string expected = Sample(
      "\n"
      "Параметры размещенной сети \n"
      "----------------------- \n"
      "    Режим                  : Разрешено\n"
      "    Имя идентификатора SSID : \"QLX-Name\"\n"
      "    Макс. число клиентов   : 100\n"
      "    Проверка подлинности   : WPA2 - персональный\n"
      "    Шифр                   : CCMP\n"
      "\n"
      "Состояние размещенной сети \n"
      "--------------------- \n"
      "    Состояние              : Запущено\n"
      "    BSSID                  : 68:94:23:b9:86:9d\n"
      "    Тип радио              : 802.11n\n"
      "    Канал                  : 11\n"
      "    Число клиентов      : 2\n"
      "        00:1a:2b:3c:4d:5e        Прошел проверку подлинности\n"
      "        a4:5e:60:11:22:33        Прошел проверку подлинности\n"
      "\n",
      Language::Russian);
  const std::string output = Exec(state, {"netsh", "wlan", "show", "hostednetwork"}).output;
  // Readable's rendering of the actual output is added to the failure message, which appears only
  // when the two strings differ.
  EXPECT_EQ(output, expected) << Readable(output, Language::Russian);
}

// The positions the program reads: the name label on line 5, the status word from column 30 of
// line 12, the client-count label on line 16 and each client's MAC from column 9.
TEST(ShowHostedNetwork, FixedPositionsHoldInEveryLanguage) {
  // Columns are 1-based. nameColumn is where the SSID text starts, one past the opening quote
  // after the label. countColumn is where the count starts, right after its label. In English the
  // 29-character name label fills columns 1-29, the quote sits at 30 and the name starts at 31;
  // the count label also fills 29 columns, so the count starts at 30.
  struct Case {
    Language language;
    std::string nameLabel;
    size_t nameColumn;
    std::string countLabel;
    size_t countColumn;
  };
  const Case cases[] = {
      {Language::Russian, "    Имя идентификатора SSID : ", 32, "    Число клиентов      : ", 27},
      {Language::English, "    SSID name              : ", 31, "    Number of clients      : ", 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language == Language::Russian ? "Russian" : "English");
    HostState state = StartedWithTwoClients(c.language);
    // A name with Cyrillic letters and spaces must neither move the label nor be cut: it is read
    // from nameColumn to the end of the line, closing quote included.
    state.ssid = "QLX-Дом и сад";
    const std::string output = Exec(state, {"netsh", "wlan", "show", "hostednetwork"}).output;
    const std::string line5 = LineOf(output, 5);
    // text::Columns takes a start column and a length, so nameColumn - 2 is the label's length, 29
    // in English and 30 in Russian, and stops short of the quote.
    EXPECT_EQ(text::Columns(line5, 1, c.nameColumn - 2), Console(c.nameLabel, c.language));
    EXPECT_EQ(text::FromColumn(line5, c.nameColumn), Console("QLX-Дом и сад\"", c.language));
    const std::string line16 = LineOf(output, 16);
    // The count label is countColumn - 1 characters long: 29 in English, 26 in Russian.
    EXPECT_EQ(text::Columns(line16, 1, c.countColumn - 1), Console(c.countLabel, c.language));
    EXPECT_EQ(text::FromColumn(line16, c.countColumn), "2");
    // Each client line puts its 17-character MAC at columns 9 to 25, in the order the clients were
    // added to the state.
    EXPECT_EQ(text::Columns(LineOf(output, 17), 9, 17), "00:1a:2b:3c:4d:5e");
    EXPECT_EQ(text::Columns(LineOf(output, 18), 9, 17), "a4:5e:60:11:22:33");
    EXPECT_EQ(LineOf(output, 19), "");
    EXPECT_EQ(SplitLines(output).size(), 19u);
  }
  // The Russian name label is exactly 30 characters and the client-count label 26.
  EXPECT_EQ(Console(cases[0].nameLabel, Language::Russian).size(), 30u);
  // These sizes also require Console to give one byte per character for the Russian text, which is
  // what keeps byte offsets and columns equal.
  EXPECT_EQ(Console(cases[0].countLabel, Language::Russian).size(), 26u);
}

TEST(ShowHostedNetwork, StatusWordAtColumn30FollowsTheState) {
  struct Case {
    const char* what;
    void (*arrange)(HostState&);
    const char* english;
    const char* russian;
    size_t lines;  // a started network prints its status details and clients
  };
  // With no clients, a started network prints status, BSSID, radio type, channel and client count,
  // then the closing blank line, for 17 lines. Every other case prints only the status line under
  // its heading, for 13 lines.
  const Case cases[] = {
      {"started", [](HostState& s) { s.started = true; }, "Started", "Запущено", 17},
      {"not started", [](HostState&) {}, "Not started", "Не запущено", 13},
      {"adapter off",
       [](HostState& s) {
         // Every adapter of the wireless kind is switched off.
         for (Adapter& a : s.adapters)
           if (a.kind == AdapterKind::Wireless) a.enabled = false;
       },
       "Not available", "Недоступно", 13},
      {"driver without hosted network", [](HostState& s) { s.supported = false; }, "Not available", "Недоступно", 13},
      {"hosted adapter disabled", [](HostState& s) { FindAdapter(s, AdapterKind::Hosted)->enabled = false; },
       "Not available", "Недоступно", 13},
  };
  for (const Case& c : cases) {
    for (Language language : {Language::English, Language::Russian}) {
      SCOPED_TRACE(c.what);
      HostState state = DefaultState(language);
      c.arrange(state);
      const std::string output = Exec(state, {"netsh", "wlan", "show", "hostednetwork"}).output;
      const std::string expected = language == Language::English ? c.english : c.russian;
      // The status word starts at column 30 because the status label fills 29 columns in both
      // languages.
      EXPECT_EQ(text::FromColumn(LineOf(output, 12), 30), Console(expected, language))
          << Readable(output, language);
      EXPECT_EQ(SplitLines(output).size(), c.lines);
    }
  }
}

TEST(ShowHostedNetwork, NeverConfiguredCarriesNoNameLabel) {
  for (Language language : {Language::English, Language::Russian}) {
    HostState state = DefaultState(language);
    state.configured = false;
    state.ssid.clear();
    state.key.reset();
    const std::string output = Exec(state, {"netsh", "wlan", "show", "hostednetwork"}).output;
    const bool english = language == Language::English;
    EXPECT_EQ(LineOf(output, 4), Console(english ? "    Mode                   : Not configured"
                                                 : "    Режим                  : Не настроено",
                                         language));
    EXPECT_EQ(LineOf(output, 5), Console(english ? "    Settings               : <Not configured>"
                                                 : "    Параметры              : <Не настроено>",
                                         language));
    EXPECT_EQ(text::FromColumn(LineOf(output, 9), 30), Console(english ? "Not available" : "Недоступно", language));
    EXPECT_EQ(SplitLines(output).size(), 10u);
  }
}

TEST(ShowHostedNetwork, KeywordsAreCaseInsensitiveAndExtraWordsAreRejected) {
  HostState state = DefaultState(Language::English);
  const std::string plain = Exec(state, {"netsh", "wlan", "show", "hostednetwork"}).output;
  // The program name matches in any case with ".EXE" as well as without, and so do the keywords;
  // the output must equal the plain spelling's.
  EXPECT_EQ(Exec(state, {"NETSH.EXE", "WLAN", "Show", "HostedNetwork"}).output, plain);
  const CommandOutcome unknown = Exec(state, {"netsh", "wlan", "show", "hostednetwork", "extra"});
  // One extra word makes the whole command unknown: the message echoes everything after the
  // program name, and the exit code is not zero.
  EXPECT_EQ(LineOf(unknown.output, 1), "The following command was not found: wlan show hostednetwork extra.");
  EXPECT_NE(unknown.exitCode, 0);
}

TEST(ShowHostedNetworkSecurity, UserKeyOnLine7InBothFormsOfTheCommand) {
  struct Case {
    Language language;
    std::string label;
    size_t labelLength;  // characters; the key follows from the next column
    std::string missing;
  };
  const Case cases[] = {
      {Language::Russian, "    Ключ безопасности пользователя      : ", 42, "<не определен>"},
      {Language::English, "    User security key      : ", 29, "<Not specified>"},
  };
  for (const Case& c : cases) {
    // The bare word and both spellings of the setting= form must produce the same layout.
    for (const char* form : {"security", "setting=security", "SETTING=Security"}) {
      SCOPED_TRACE(form);
      HostState state = DefaultState(c.language);
      // A key containing a space checks that the whole rest of the line is the key, not just its
      // first word.
      state.key = "secret-key 1";
      const std::string output = Exec(state, {"netsh", "wlan", "show", "hostednetwork", form}).output;
      const std::string line7 = LineOf(output, 7);
      EXPECT_EQ(text::Columns(line7, 1, c.labelLength), Console(c.label, c.language));
      EXPECT_EQ(text::FromColumn(line7, c.labelLength + 1), "secret-key 1");
      // Line 6 is the system key and must not look like the user-key line.
      EXPECT_FALSE(text::StartsWith(LineOf(output, 6), Console(c.label, c.language)));
      // The security form prints nine lines: blank, heading, underline, authentication, cipher,
      // system key, user key, key usage, blank.
      EXPECT_EQ(SplitLines(output).size(), 9u);

      state.key.reset();
      const std::string withoutKey = Exec(state, {"netsh", "wlan", "show", "hostednetwork", form}).output;
      EXPECT_EQ(LineOf(withoutKey, 7), Console(c.label + c.missing, c.language));
    }
  }
  // Each label's byte size must equal its character count, or the column arithmetic above would
  // not match byte offsets.
  for (const Case& c : cases) EXPECT_EQ(Console(c.label, c.language).size(), c.labelLength);
}

TEST(ShowHostedNetworkSecurity, EnglishLayoutMatchesWindows) {
  HostState state = DefaultState(Language::English);
  const auto lines = SplitLines(Exec(state, {"netsh", "wlan", "show", "hostednetwork", "security"}).output);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "Hosted network security settings ");
  EXPECT_EQ(lines[2], "-------------------------------- ");
  EXPECT_EQ(lines[3], "    Authentication         : WPA2-Personal");
  EXPECT_EQ(lines[4], "    Cipher                 : CCMP");
  EXPECT_EQ(text::Columns(lines[5], 1, 29), "    System security key    : ");
  // Only the system key's length, 64 characters, is fixed; its value is not.
  EXPECT_EQ(text::FromColumn(lines[5], 30).size(), 64u);
  // The default state's user key is "12345678".
  EXPECT_EQ(lines[6], "    User security key      : 12345678");
  EXPECT_EQ(lines[7], "    User security key usage: Persistent");
  EXPECT_EQ(lines[8], "");
}

}  // namespace
}  // namespace qlx::hostsim::testing
