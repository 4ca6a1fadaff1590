// The hostsim control command as tests and demonstrations use it.
#include <gtest/gtest.h>

#include "console_lines.h"
#include "control_command.h"
#include "state_path.h"

namespace qlx::hostsim::testing {
namespace {

// Wraps RunControlCommand with a default clock of 1000 ms, so tests pass a time only when they
// check a timestamp.
ControlOutcome Control(HostState& state, std::vector<std::string> args, std::int64_t nowMs = 1000) {
  return RunControlCommand(state, args, nowMs);
}

// reset replaces the whole state with a language's defaults. Without --lang it goes back to
// Russian, even from an English state. Adapter names come from the defaults of the chosen
// language.
TEST(ControlCommand, ResetGivesTheLanguagesDefaults) {
  HostState state = DefaultState(Language::Russian);
  state.started = true;
  EXPECT_EQ(Control(state, {"reset", "--lang", "en"}).exitCode, 0);
  EXPECT_EQ(state, DefaultState(Language::English));
  EXPECT_EQ(FindAdapter(state, AdapterKind::Wireless)->name, "Wi-Fi");
  EXPECT_EQ(Control(state, {"reset"}).exitCode, 0);
  EXPECT_EQ(state, DefaultState(Language::Russian));
  EXPECT_EQ(FindAdapter(state, AdapterKind::Hosted)->name, "Беспроводное сетевое соединение 2");
}

TEST(ControlCommand, SetChangesTheHostAndKeepsItConsistent) {
  HostState state = DefaultState(Language::Russian);
  // Several key=value pairs are applied in one call. started=yes stamps startedAtMs with the
  // call's time, here 777.
  ControlOutcome outcome = Control(state, {"set", "rights=no", "internet=no", "lang=en", "started=yes"}, 777);
  EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_TRUE(outcome.stateChanged);
  EXPECT_FALSE(state.rights);
  EXPECT_FALSE(state.internet);
  EXPECT_EQ(state.language, Language::English);
  EXPECT_TRUE(state.started);
  EXPECT_EQ(state.startedAtMs, 777);

  // Switching the adapter off takes the hosted network down with it.
  EXPECT_EQ(Control(state, {"set", "adapter=off"}).exitCode, 0);
  EXPECT_FALSE(WirelessOn(state));
  EXPECT_FALSE(state.started);
  outcome = Control(state, {"set", "started=yes"});
  // Asking to start while the adapter is off is a refusal with exit 1, not a usage error with exit
  // 2.
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_NE(outcome.err.find("cannot start"), std::string::npos);
  Control(state, {"set", "adapter=on", "started=yes"});
  EXPECT_TRUE(state.started);
  // Turning hosted-network support off also stops a running network.
  Control(state, {"set", "supported=no"});
  EXPECT_FALSE(state.started);

  // configured=no clears the SSID and the key together.
  EXPECT_EQ(Control(state, {"set", "configured=no"}).exitCode, 0);
  EXPECT_FALSE(state.configured);
  EXPECT_EQ(state.ssid, "");
  EXPECT_FALSE(state.key);

  // The hosted IP set here is the address ipconfig later prints for the hosted adapter.
  Control(state, {"set", "supported=yes", "hosted-ip=10.0.0.1"});
  Control(state, {"configure", "--ssid", "QLX-Other", "--key", "abcdefgh"});
  Control(state, {"set", "started=yes"});
  EXPECT_NE(RunConsoleCommand(state, {"ipconfig"}, 1000).output.find(": 10.0.0.1\r\n"), std::string::npos);
  EXPECT_EQ(state.ssid, "QLX-Other");
  EXPECT_EQ(state.key, "abcdefgh");
  Control(state, {"configure", "--ssid", "QLX-Open", "--no-key"});
  EXPECT_FALSE(state.key);
}

// client add normalizes the MAC to lowercase with colons and records the call's time (50) together
// with the given delay (2500).
TEST(ControlCommand, ClientsAreAddedReplacedAndRemoved) {
  HostState state = DefaultState(Language::Russian);
  EXPECT_EQ(Control(state, {"client", "add", "00:1A:2B:3C:4D:5E", "192.168.137.45", "--name", "phone", "--delay-ms", "2500"}, 50)
                .exitCode,
            0);
  ASSERT_EQ(state.clients.size(), 1u);
  EXPECT_EQ(state.clients[0], (Client{"00:1a:2b:3c:4d:5e", "192.168.137.45", "phone", 50, 2500}));
  // "-" in place of an IPv4 address adds a client with no address.
  Control(state, {"client", "add", "a4-5e-60-11-22-33", "-"});
  // The same MAC written differently replaces the first client in place. The name and delay
  // omitted from this call reset to "" and 0, and the time becomes 60.
  Control(state, {"client", "add", "00:1a:2b:3c:4d:5e", "192.168.137.46"}, 60);
  ASSERT_EQ(state.clients.size(), 2u);
  EXPECT_EQ(state.clients[0], (Client{"00:1a:2b:3c:4d:5e", "192.168.137.46", "", 60, 0}));
  EXPECT_EQ(state.clients[1].ipv4, "");

  // remove accepts the dash form of the MAC. Removing a MAC that is no longer present fails with
  // exit 1.
  EXPECT_EQ(Control(state, {"client", "remove", "00-1A-2B-3C-4D-5E"}).exitCode, 0);
  ASSERT_EQ(state.clients.size(), 1u);
  EXPECT_EQ(Control(state, {"client", "remove", "00:1a:2b:3c:4d:5e"}).exitCode, 1);
  Control(state, {"client", "clear"});
  EXPECT_TRUE(state.clients.empty());
}

TEST(ControlCommand, AdaptersArpEntriesFaultsAndTheLog) {
  HostState state = DefaultState(Language::English);
  EXPECT_EQ(Control(state, {"adapter", "add", "wireless", "Wi-Fi 2", "--ip", "192.168.1.20", "--gateway", "192.168.1.1"})
                .exitCode,
            0);
  const Adapter& added = state.adapters.back();
  EXPECT_EQ(added.kind, AdapterKind::Wireless);
  EXPECT_EQ(added.mask, "255.255.255.0");
  EXPECT_GT(added.index, 0x1bu);
  // Adding a second adapter with the same name is refused. Adding another hosted adapter is
  // refused too, because the defaults already have one.
  EXPECT_EQ(Control(state, {"adapter", "add", "wireless", "Wi-Fi 2"}).exitCode, 1);
  EXPECT_EQ(Control(state, {"adapter", "add", "hosted", "Another"}).exitCode, 1);

  // The adapter can be named by its kind ("hosted") or, as below, by its IP. Either way the entry
  // stores the adapter's name, with the MAC rewritten using dashes. "dynamic" makes the entry
  // non-static, and leaving the type out makes it static.
  EXPECT_EQ(Control(state, {"arp", "add", "hosted", "192.168.137.9", "00:11:22:33:44:55", "dynamic"}).exitCode, 0);
  EXPECT_EQ(state.arpEntries.back(), (ArpEntry{"Local Area Connection* 2", "192.168.137.9", "00-11-22-33-44-55", false}));
  EXPECT_EQ(Control(state, {"arp", "add", "192.168.1.20", "192.168.1.1", "00:11:22:33:44:66"}).exitCode, 0);
  EXPECT_EQ(state.arpEntries.back().adapter, "Wi-Fi 2");
  EXPECT_TRUE(state.arpEntries.back().isStatic);
  // After the adapter is removed, its ARP entry is no longer the last one.
  Control(state, {"adapter", "remove", "Wi-Fi 2"});
  EXPECT_NE(state.arpEntries.back().adapter, "Wi-Fi 2");

  EXPECT_EQ(Control(state, {"fault", "slow", "netsh", "3000", "--runs", "2"}).exitCode, 0);
  // Program names match in any letter case, and each program keeps one fault. Without --runs the
  // fault is unlimited (-1).
  EXPECT_EQ(Control(state, {"fault", "hang", "NETSH"}).exitCode, 0);
  ASSERT_EQ(state.faults.size(), 1u);  // one fault per program: the newer one replaces it
  EXPECT_EQ(state.faults[0], (Fault{"netsh", FaultKind::Hang, 0, -1}));
  Control(state, {"fault", "stop-after-line", "arp", "4"});
  // A program name clears only that program's fault; a bare "fault clear" empties the list.
  Control(state, {"fault", "clear", "netsh"});
  ASSERT_EQ(state.faults.size(), 1u);
  EXPECT_EQ(state.faults[0].program, "arp");
  Control(state, {"fault", "clear"});
  EXPECT_TRUE(state.faults.empty());

  RunConsoleCommand(state, {"shutdown", "/p"}, 5);
  RunConsoleCommand(state, {"control", "/name", "Microsoft.NetworkAndSharingCenter"}, 6);
  // log prints each recorded run as its program name and arguments joined by spaces, one run per
  // line.
  EXPECT_EQ(Control(state, {"log"}).out, "shutdown /p\ncontrol /name Microsoft.NetworkAndSharingCenter\n");
  Control(state, {"log", "clear"});
  EXPECT_EQ(Control(state, {"log"}).out, "");
}

TEST(ControlCommand, HotspotSettingsAreSetAndShown) {
  HostState state = DefaultState(Language::English);
  // Every hotspot setting succeeds and reports a state change. Spellings are read in any letter
  // case: "HResult" and "0X8007001F" are accepted.
  const std::vector<std::vector<std::string>> commands = {
      {"hotspot", "classes", "absent"},
      {"hotspot", "profile", "none"},
      {"hotspot", "capability", "app-missing"},
      {"hotspot", "name", "QLX-Mobile", "mobile-key-1"},
      {"hotspot", "timeout", "off"},
      {"hotspot", "delay", "1500"},
      {"hotspot", "next", "start", "status", "wifi-off"},
      {"hotspot", "next", "stop", "hresult", "0x80070005"},
      {"hotspot", "next", "configure", "hang"},
      {"hotspot", "next", "create", "HResult", "0X8007001F"},
  };
  for (const auto& args : commands) {
    const ControlOutcome outcome = Control(state, args);
    EXPECT_EQ(outcome.exitCode, 0) << args[1] << ": " << outcome.err;
    EXPECT_TRUE(outcome.stateChanged) << args[1];
  }
  Hotspot expected;
  expected.classesPresent = false;
  expected.internetProfile = false;
  expected.capability = TetheringCapability::DisabledByRequiredAppNotInstalled;
  expected.ssid = "QLX-Mobile";
  expected.key = "mobile-key-1";
  expected.noConnectionsTimeout = false;
  expected.operationDelayMs = 1500;
  // "status wifi-off" is stored as a Status result with value 3. Each operation holds at most one
  // pending forced result.
  expected.next = {
      {HotspotOperation::Start, {ForcedResult::Kind::Status, 3}},
      {HotspotOperation::Stop, {ForcedResult::Kind::HResult, 0x80070005}},
      {HotspotOperation::Configure, {ForcedResult::Kind::Hang, 0}},
      {HotspotOperation::Create, {ForcedResult::Kind::HResult, 0x8007001F}},
  };
  EXPECT_EQ(state.hotspot, expected);
  const std::string shown = Control(state, {"hotspot", "show"}).out;
  EXPECT_NE(shown.find("hotspot-next: stop | hresult 0x80070005\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("hotspot-capability: app-missing\n"), std::string::npos) << shown;
  // hotspot show prints only the hotspot's lines, not the host's.
  EXPECT_EQ(shown.find("language:"), std::string::npos) << "only the hotspot's lines";

  // Naming the hotspot without a key keeps the key that was set before.
  Control(state, {"hotspot", "name", "QLX-Other"});
  EXPECT_EQ(state.hotspot.ssid, "QLX-Other");
  EXPECT_EQ(state.hotspot.key, "mobile-key-1");
  // Clearing with an operation removes only that operation's entry; a bare "next clear" removes
  // all of them.
  Control(state, {"hotspot", "next", "start", "clear"});
  EXPECT_EQ(state.hotspot.next.count(HotspotOperation::Start), 0u);
  EXPECT_EQ(state.hotspot.next.size(), 3u);
  Control(state, {"hotspot", "next", "clear"});
  EXPECT_TRUE(state.hotspot.next.empty());
}

// Setting the hotspot's state from outside needs only a working wireless adapter; hosted-network
// support does not matter. A repeated "on" keeps the first start time (500, not 900).
TEST(ControlCommand, HotspotSwitchedFromOutsideNeedsOnlyTheRadio) {
  HostState state = DefaultState(Language::English);
  state.supported = false;  // no hosted network: the hotspot does not care
  EXPECT_EQ(Control(state, {"hotspot", "state", "on"}, 500).exitCode, 0);
  EXPECT_EQ(state.hotspot.state, HotspotState::On);
  EXPECT_EQ(state.hotspot.startedAtMs, 500);
  Control(state, {"hotspot", "state", "on"}, 900);
  EXPECT_EQ(state.hotspot.startedAtMs, 500);
  Control(state, {"hotspot", "state", "transition"});
  EXPECT_EQ(state.hotspot.state, HotspotState::InTransition);
  Control(state, {"hotspot", "state", "on"}, 1000);
  // Switching the adapter off forces the hotspot Off and zeroes its start time. With the adapter
  // still off, "on" is then refused with exit 1.
  EXPECT_EQ(Control(state, {"set", "adapter=off"}).exitCode, 0);
  EXPECT_EQ(state.hotspot.state, HotspotState::Off);
  EXPECT_EQ(state.hotspot.startedAtMs, 0);
  const ControlOutcome refused = Control(state, {"hotspot", "state", "on"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("Wi-Fi adapter"), std::string::npos) << refused.err;
  EXPECT_EQ(state.hotspot.state, HotspotState::Off);
}

// Each malformed call must return exit code 2, write to err, and leave a fresh state untouched.
// Examples include a 33-character hotspot name, the 5-character key "short", configure without
// --ssid, and --key given together with --no-key. Also refused are a forced hang for create,
// though it is accepted for configure, and HRESULTs that are too small or lack "0x".
TEST(ControlCommand, WrongUsageIsRefusedWithoutChangingAnything) {
  const std::vector<std::vector<std::string>> wrong = {
      {"reset", "--lang", "fr"},
      {"set"},
      {"set", "rights"},
      {"set", "rights=perhaps"},
      {"set", "colour=blue"},
      {"set", "hosted-ip=300.1.1.1"},
      {"configure", "--key", "12345678"},
      {"configure", "--ssid", "x", "--key", "12345678", "--no-key"},
      {"client", "add", "00:1a:2b:3c:4d"},
      {"client", "add", "00:1a:2b:3c:4d:5e", "192.168.137"},
      {"client", "add", "00:1a:2b:3c:4d:5e", "--delay-ms", "-5"},
      {"client", "add", "00:1a:2b:3c:4d:5e", "--colour", "red"},
      {"client", "juggle"},
      {"adapter", "add", "modem", "x"},
      {"arp", "add", "hosted", "1.2.3.4", "00:11:22:33:44:55", "sticky"},
      {"fault", "hang", "notepad"},
      {"fault", "slow", "netsh"},
      {"fault", "hang", "netsh", "--runs", "0"},
      {"log", "everything"},
      {"frobnicate"},
      {"hotspot"},
      {"hotspot", "classes", "maybe"},
      {"hotspot", "profile"},
      {"hotspot", "capability", "broken"},
      {"hotspot", "state", "starting"},
      {"hotspot", "name"},
      {"hotspot", "name", ""},
      {"hotspot", "name", std::string(33, 'n')},
      {"hotspot", "name", "QLX-Mobile", "short"},
      {"hotspot", "next", "start"},
      {"hotspot", "next", "reboot", "hang"},
      {"hotspot", "next", "configure", "status", "wifi-off"},
      {"hotspot", "next", "create", "hang"},
      {"hotspot", "next", "start", "status", "sleepy"},
      {"hotspot", "next", "start", "hresult", "0x1"},
      {"hotspot", "next", "start", "hresult", "80070005"},
      {"hotspot", "delay", "-1"},
      {"hotspot", "timeout", "sometimes"},
  };
  for (const auto& args : wrong) {
    HostState state = DefaultState(Language::Russian);
    const ControlOutcome outcome = Control(state, args);
    // The first two words identify which wrong call failed.
    EXPECT_EQ(outcome.exitCode, 2) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_FALSE(outcome.err.empty());
    EXPECT_FALSE(outcome.stateChanged);
    EXPECT_EQ(state, DefaultState(Language::Russian));
  }
}

TEST(ControlCommand, UsageAndShow) {
  HostState state = DefaultState(Language::Russian);
  // No arguments, "--help" and "help" all print the same usage text.
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"--help"}, {"help"}}) {
    EXPECT_TRUE(AsksForUsage(args));
    EXPECT_EQ(Control(state, args).out, ControlUsage());
  }
  EXPECT_NE(ControlUsage().find("hostsim client add MAC"), std::string::npos);
  EXPECT_NE(ControlUsage().find("hostsim hotspot next create|configure|start|stop"), std::string::npos);
  EXPECT_NE(Control(state, {"show"}).out.find("language: ru\n"), std::string::npos);
}

// StatePath uses the variable when it is set and non-empty. Otherwise it puts hostsim.state in the
// folder, with exactly one separator even when the folder already ends with "/".
TEST(StatePath, FromTheVariableOrBesideThePrograms) {
  struct Case {
    std::optional<std::string> variable;
    std::string folder;
    bool windows;
    std::string expected;
  };
  // With windows set, a path starting with a single "/" is mapped onto Z: with backslashes. A "//"
  // path, a drive path and a relative path are all returned unchanged.
  const Case cases[] = {
      {std::nullopt, "/opt/sim/bin", false, "/opt/sim/bin/hostsim.state"},
      {std::string(), "/opt/sim/bin/", false, "/opt/sim/bin/hostsim.state"},
      {"/tmp/a.state", "/x", false, "/tmp/a.state"},
      {std::nullopt, "C:\\sim", true, "C:\\sim\\hostsim.state"},
      // Under Wine a Unix path reaches the file through drive Z:.
      {"/tmp/qlx/a.state", "C:\\sim", true, "Z:\\tmp\\qlx\\a.state"},
      {"C:\\data\\a.state", "C:\\sim", true, "C:\\data\\a.state"},
      {"//server/share/a.state", "C:\\sim", true, "//server/share/a.state"},
      {"relative.state", "C:\\sim", true, "relative.state"},
  };
  for (const Case& c : cases) EXPECT_EQ(StatePath(c.variable, c.folder, c.windows), c.expected);
}

}  // namespace
}  // namespace qlx::hostsim::testing
