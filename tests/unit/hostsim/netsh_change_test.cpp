// The netsh commands that change the host: start, stop, set hostednetwork, set interface.
#include <gtest/gtest.h>

#include "console_lines.h"

namespace qlx::hostsim::testing {
namespace {

const std::vector<std::string> kShow = {"netsh", "wlan", "show", "hostednetwork"};
const std::vector<std::string> kStart = {"netsh", "wlan", "start", "hostednetwork"};
const std::vector<std::string> kStop = {"netsh", "wlan", "stop", "hostednetwork"};
// The SSID contains a blank but is passed as one argument, as a shell would pass a quoted word.
const std::vector<std::string> kSet = {"netsh", "wlan", "set", "hostednetwork", "mode=allow", "ssid=QLX-My Net",
                                       "key=87654321", "keyUsage=persistent"};

std::string StatusWord(HostState& state) { return std::string(text::FromColumn(LineOf(Exec(state, kShow).output, 12), 30)); }

TEST(NetshWithoutRights, EveryChangingWlanCommandAnswersWithTheRightsLine) {
  for (Language language : {Language::Russian, Language::English}) {
    // stop is the only one of these commands that needs a running network. It is tested on a
    // started state so that the refusal can only come from the missing rights.
    for (const auto& command : {kStart, kStop, kSet}) {
      SCOPED_TRACE(command[2]);
      HostState state = DefaultState(language);
      state.rights = false;
      if (command == kStop) state.started = true;
      // A copy of the state is kept so the test can check that the refusal changed nothing, and
      // also that it reported no change.
      const HostState before = state;
      const CommandOutcome outcome = Exec(state, command);
      const std::string expected =
          language == Language::Russian
              ? "Необходимо запустить эту команду из командной строки с правами администратора. "
              : "You must run this command from a command prompt with administrator privilege. ";
      // The message keeps its trailing blank and is followed by an empty line, so the output ends
      // with two CR LF pairs.
      EXPECT_EQ(outcome.output, Console(expected, language) + "\r\n\r\n");
      EXPECT_EQ(state, before);
      EXPECT_FALSE(outcome.stateChanged);
    }
  }
}

TEST(NetshStart, StartsWithRightsAndAnAdapterAndStampsTheStart) {
  HostState state = DefaultState(Language::Russian);
  // The start time given to Exec is stored as startedAtMs.
  const CommandOutcome outcome = Exec(state, kStart, 5000);
  EXPECT_EQ(outcome.output, Console("Размещенная сеть запущена. ", Language::Russian) + "\r\n\r\n");
  EXPECT_TRUE(outcome.stateChanged);
  EXPECT_TRUE(state.started);
  EXPECT_EQ(state.startedAtMs, 5000);
  EXPECT_EQ(StatusWord(state), Console("Запущено", Language::Russian));

  // A second start answers the same and keeps the first start's time.
  EXPECT_EQ(Exec(state, kStart, 9000).output, outcome.output);
  // A repeated start changes nothing, so startedAtMs still holds the first start's 5000.
  EXPECT_EQ(state.startedAtMs, 5000);
}

TEST(NetshStart, CannotStartWithoutAdapterDriverOrConfiguration) {
  struct Case {
    const char* what;
    // The cases use a plain function pointer. This works because lambdas that capture nothing
    // convert to one.
    void (*arrange)(HostState&);
  };
  const Case cases[] = {
      {"adapter off",
       [](HostState& s) {
         for (Adapter& a : s.adapters)
           if (a.kind == AdapterKind::Wireless) a.enabled = false;
       }},
      {"not supported", [](HostState& s) { s.supported = false; }},
      {"never configured", [](HostState& s) { s.configured = false; }},
      {"no wireless adapter", [](HostState& s) { std::erase_if(s.adapters, [](const Adapter& a) { return a.kind == AdapterKind::Wireless; }); }},
  };
  for (const Case& c : cases) {
    for (Language language : {Language::Russian, Language::English}) {
      SCOPED_TRACE(c.what);
      HostState state = DefaultState(language);
      c.arrange(state);
      const CommandOutcome outcome = Exec(state, kStart);
      const auto lines = SplitLines(outcome.output);
      // Every failure has the same three-line shape: a fixed first line, a reason line that
      // depends on the case, and a closing blank line.
      ASSERT_EQ(lines.size(), 3u);
      EXPECT_EQ(lines[0], Console(language == Language::Russian ? "Не удалось запустить размещенную сеть. "
                                                                : "The hosted network couldn't be started. ",
                                  language));
      EXPECT_FALSE(lines[1].empty());
      EXPECT_EQ(lines[2], "");
      EXPECT_FALSE(state.started);
    }
  }
}

TEST(NetshStop, StopsAndDisconnectsTheClients) {
  HostState state = DefaultState(Language::English);
  // A client with an address and no delay, so it is counted as soon as the network starts.
  state.clients.push_back(Client{"00:1a:2b:3c:4d:5e", "192.168.137.45", "", 0, 0});
  Exec(state, kStart);
  EXPECT_EQ(LineOf(Exec(state, kShow).output, 16), "    Number of clients      : 1");
  const CommandOutcome outcome = Exec(state, kStop);
  EXPECT_EQ(outcome.output, "The hosted network stopped. \r\n\r\n");
  EXPECT_FALSE(state.started);
  EXPECT_EQ(StatusWord(state), "Not started");
  EXPECT_EQ(SplitLines(Exec(state, kShow).output).size(), 13u);
}

TEST(NetshSet, ConfiguresNameAndKeyWithTheThreeSuccessLines) {
  HostState state = DefaultState(Language::Russian);
  // The test starts from an unconfigured state with an empty SSID and no key at all, so all three
  // success lines come from real changes.
  state.configured = false;
  state.ssid.clear();
  state.key.reset();
  const CommandOutcome outcome = Exec(state, kSet);
  EXPECT_EQ(outcome.output,
            Sample("Режим размещенной сети разрешен в службе беспроводной сети. \n"
                   "Идентификатор SSID размещенной сети успешно изменен. \n"
                   "Парольная фраза пользовательского ключа размещенной сети была успешно изменена. \n"
                   "\n",
                   Language::Russian));
  EXPECT_TRUE(state.configured);
  EXPECT_EQ(state.ssid, "QLX-My Net");
  EXPECT_EQ(state.key, "87654321");
  EXPECT_EQ(text::FromColumn(LineOf(Exec(state, kShow).output, 5), 31), "\"QLX-My Net\"");
}

TEST(NetshSet, EnglishSuccessLinesAndCaseInsensitiveParameterNames) {
  HostState state = DefaultState(Language::English);
  // Command words, parameter names and the values allow and persistent are all matched regardless
  // of case.
  const CommandOutcome outcome =
      Exec(state, {"netsh", "WLAN", "SET", "HostedNetwork", "MODE=Allow", "SSID=QLX-a&b>c", "KEY=x%PATH%\"y", "KeyUsage=Persistent"});
  EXPECT_EQ(outcome.output,
            "The hosted network mode has been set to allow. \r\n"
            "The SSID of the hosted network has been successfully changed. \r\n"
            "The user key passphrase of the hosted network has been successfully changed. \r\n"
            "\r\n");
  // Values are stored exactly as given. Characters that cmd treats specially (&, >, %, ") are not
  // expanded or stripped.
  EXPECT_EQ(state.ssid, "QLX-a&b>c");
  EXPECT_EQ(state.key, "x%PATH%\"y");
}

TEST(NetshSet, RefusesBadParametersWithOneLineAndChangesNothing) {
  // 32 single-byte characters: the largest SSID that is allowed.
  const std::string bytes32(32, 'n');
  struct Case {
    const char* what;
    std::vector<std::string> parameters;
    bool accepted;
  };
  // Keys of 8 to 63 characters and SSIDs of 1 to 32 bytes are accepted. A set with only some
  // parameters can still succeed, as the SSID-only cases show. Everything else gets the single
  // "parameter is incorrect" reply.
  const Case cases[] = {
      {"key of 7 characters", {"mode=allow", "ssid=QLX-a", "key=1234567"}, false},
      {"key of 8 characters", {"mode=allow", "ssid=QLX-a", "key=12345678"}, true},
      {"key of 63 characters", {"mode=allow", "ssid=QLX-a", "key=" + std::string(63, 'k')}, true},
      {"key of 64 characters", {"mode=allow", "ssid=QLX-a", "key=" + std::string(64, 'k')}, false},
      {"name of 32 bytes", {"mode=allow", "ssid=" + bytes32, "key=12345678"}, true},
      {"name of 33 bytes", {"mode=allow", "ssid=" + bytes32 + "n", "key=12345678"}, false},
      // Cyrillic letters take two bytes each: 16 of them fill the 32 bytes, 17 are too many.
      {"16 Cyrillic letters", {"ssid=ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ"}, true},
      {"17 Cyrillic letters", {"ssid=ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ"}, false},
      {"empty name", {"ssid="}, false},
      {"mode disallow", {"mode=disallow"}, false},
      {"unknown parameter", {"mode=allow", "colour=blue"}, false},
      {"value without a name", {"allow"}, false},
      {"no parameters", {}, false},
      {"bad key usage", {"key=12345678", "keyUsage=forever"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HostState state = DefaultState(Language::English);
    const HostState before = state;
    std::vector<std::string> argv = {"netsh", "wlan", "set", "hostednetwork"};
    argv.insert(argv.end(), c.parameters.begin(), c.parameters.end());
    const CommandOutcome outcome = Exec(state, argv);
    // Accepted cases only check for success and some change in the state. Refused cases must
    // produce exactly one line and leave the state untouched.
    if (c.accepted) {
      EXPECT_EQ(outcome.exitCode, 0);
      EXPECT_NE(state, before);
    } else {
      EXPECT_EQ(outcome.output, "The parameter is incorrect.\r\n\r\n");
      EXPECT_NE(outcome.exitCode, 0);
      EXPECT_EQ(state, before);
    }
  }
}

TEST(NetshInterface, DisablingTheHostedAdapterStopsTheNetworkAndDropsClients) {
  HostState state = DefaultState(Language::Russian);
  state.clients.push_back(Client{"00:1a:2b:3c:4d:5e", "192.168.137.45", "", 0, 0});
  Exec(state, kStart);
  const CommandOutcome disabled =
      Exec(state, {"netsh", "interface", "set", "interface", "name=Беспроводное сетевое соединение 2", "admin=DISABLED"});
  // A successful interface change prints nothing but an empty line.
  EXPECT_EQ(disabled.output, "\r\n");
  EXPECT_TRUE(disabled.stateChanged);
  EXPECT_FALSE(state.started);
  EXPECT_EQ(StatusWord(state), Console("Недоступно", Language::Russian));
  // Once the hosted adapter is down, the status shows the "unavailable" word and no client lines,
  // just as after a stop.
  EXPECT_EQ(SplitLines(Exec(state, kShow).output).size(), 13u);

  // Enabling brings the adapter back but does not restart the network.
  Exec(state, {"netsh", "interface", "set", "interface", "name=Беспроводное сетевое соединение 2", "admin=ENABLED"});
  // Enabling the adapter again leaves the network stopped. The status returns to "not started".
  EXPECT_FALSE(state.started);
  EXPECT_EQ(StatusWord(state), Console("Не запущено", Language::Russian));
  Exec(state, kStart);
  // The client kept in the state is counted again after a fresh start.
  EXPECT_EQ(text::FromColumn(LineOf(Exec(state, kShow).output, 16), 27), "1");
}

TEST(NetshInterface, DisablingTheWifiAdapterTakesTheHostedNetworkDownToo) {
  HostState state = DefaultState(Language::English);
  Exec(state, kStart);
  // The lowercase name and value show that interface names and admin values are matched regardless
  // of case.
  Exec(state, {"netsh", "interface", "set", "interface", "name=wi-fi", "admin=disabled"});
  EXPECT_FALSE(WirelessOn(state));
  EXPECT_FALSE(state.started);
  // With no wireless adapter on, start fails with exit code 1.
  EXPECT_EQ(Exec(state, kStart).exitCode, 1);
}

TEST(NetshInterface, UnknownNameOrMissingRightsGiveTheNotRegisteredLine) {
  struct Case {
    const char* what;
    std::string name;
    bool rights;
  };
  const Case cases[] = {
      {"unknown name", "Nothing like it", true},
      {"known name without rights", "Ethernet", false},
  };
  for (const Case& c : cases) {
    for (Language language : {Language::Russian, Language::English}) {
      SCOPED_TRACE(c.what);
      HostState state = DefaultState(language);
      // The Russian default's first adapter has another name. Renaming it makes "Ethernet" a known
      // name in both languages, so the second case fails only because of the missing rights.
      if (language == Language::Russian) state.adapters[0].name = "Ethernet";
      state.rights = c.rights;
      const HostState before = state;
      const CommandOutcome outcome =
          Exec(state, {"netsh", "interface", "set", "interface", "name=" + c.name, "admin=DISABLED"});
      // An unknown name and missing rights produce the same first line, and the state is left
      // unchanged.
      EXPECT_EQ(LineOf(outcome.output, 1),
                Console(language == Language::Russian ? "Интерфейс с таким именем не зарегистрирован на маршрутизаторе."
                                                      : "An interface with this name is not registered with the router.",
                        language));
      EXPECT_EQ(state, before);
    }
  }
}

TEST(NetshInterface, TakesTheNameAndStateWithoutTags) {
  HostState state = DefaultState(Language::English);
  // The name and state may be given as bare words, without name= and admin=.
  EXPECT_EQ(Exec(state, {"netsh", "interface", "set", "interface", "Ethernet", "DISABLED"}).output, "\r\n");
  EXPECT_FALSE(state.adapters[0].enabled);
  // An unknown admin value, or a missing one, gets the generic parameter error instead.
  EXPECT_EQ(Exec(state, {"netsh", "interface", "set", "interface", "name=Ethernet", "admin=sideways"}).output,
            "The parameter is incorrect.\r\n\r\n");
  EXPECT_EQ(Exec(state, {"netsh", "interface", "set", "interface", "name=Ethernet"}).output,
            "The parameter is incorrect.\r\n\r\n");
}

}  // namespace
}  // namespace qlx::hostsim::testing
