// The state file's text: every value survives a write and a read, and damage is reported.
#include <gtest/gtest.h>

#include "state_text.h"

namespace qlx::hostsim {
namespace {

// Sets every field away from its default, including strings full of field separators, backslashes,
// colons, edge blanks, line breaks and Cyrillic, so the round trip has to escape all of them.
HostState EverythingSet() {
  HostState state = DefaultState(Language::English);
  state.rights = false;
  state.supported = true;
  state.internet = false;
  state.ssid = "QLX-a|b\\c: d ";  // separators, escapes and edge blanks
  state.key = " key with\r\nline break|";
  state.started = true;
  state.startedAtMs = 1712345678901;
  state.adapters.push_back(Adapter{AdapterKind::Tunnel, "Туннель | \"x\" ", false, "", "", "", "", 0xe});
  state.clients.push_back(Client{"00:1a:2b:3c:4d:5e", "192.168.137.45", "телефон Маши", 1712345678000, 3000});
  state.clients.push_back(Client{"a4:5e:60:11:22:33", "", "", 5, 0});
  state.arpEntries.push_back(ArpEntry{"Туннель | \"x\" ", "10.1.2.3", "00-11-22-33-44-55", false});
  state.faults.push_back(Fault{"netsh", FaultKind::Slow, 2500, -1});
  state.faults.push_back(Fault{"arp", FaultKind::StopAfterLine, 3, 2});
  // The log entry has an empty argument and an argument that is just a separator, and the next
  // entry has no arguments at all. Both must come back unchanged.
  state.log.push_back(RecordedRun{17, "control", {"/name", "Microsoft.NetworkAndSharingCenter", "", " | "}});
  state.log.push_back(RecordedRun{18, "ncpa.cpl", {}});
  state.runs = {{"netsh", 41}, {"arp", 3}};
  state.hotspot.classesPresent = false;
  state.hotspot.internetProfile = false;
  state.hotspot.capability = TetheringCapability::DisabledBySystemCapability;
  state.hotspot.state = HotspotState::InTransition;
  state.hotspot.startedAtMs = 1712345679000;
  state.hotspot.ssid = "QLX-Кафе | 2";
  state.hotspot.key = "ключ\\12345";
  state.hotspot.noConnectionsTimeout = false;
  state.hotspot.operationDelayMs = 750;
  state.hotspot.next = {
      {HotspotOperation::Create, ForcedResult{ForcedResult::Kind::HResult, 0x80070005}},
      {HotspotOperation::Configure, ForcedResult{ForcedResult::Kind::Hang, 0}},
      {HotspotOperation::Start, ForcedResult{ForcedResult::Kind::Status, 8}},
      {HotspotOperation::Stop, ForcedResult{ForcedResult::Kind::HResult, 0x8007001F}},
  };
  state.wlan.openRefused = true;
  state.wlan.hostedAdapterGuid = "{0A1B2C3D-0000-4000-8000-00000000ABCD}";
  state.wlan.next = {
      {WlanOperation::Start, WlanForcedAnswer{5, 5}},
      {WlanOperation::Configure, WlanForcedAnswer{0, 0}},
  };
  return state;
}

TEST(StateText, RoundTripKeepsEveryValue) {
  // The round trip must also work for the default state and for a value-initialized state.
  for (const HostState& state : {EverythingSet(), DefaultState(Language::Russian), HostState{}}) {
    std::string error;
    const auto parsed = ParseState(FormatState(state), &error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(*parsed, state) << FormatState(state);
  }
}

TEST(StateText, IsReadableAndAcceptsHandEdits) {
  const std::string text = FormatState(DefaultState(Language::Russian));
  EXPECT_NE(text.find("language: ru\n"), std::string::npos);
  EXPECT_NE(text.find("ssid: QLX-Name\n"), std::string::npos);
  EXPECT_NE(text.find("adapter: hosted | yes | 0x1b | 192.168.137.1 | 255.255.255.0 | - |"), std::string::npos);

  std::string error;
  // Hand edits may use CR LF line ends and # comment lines.
  const auto edited = ParseState("# edited\r\nlanguage: en\r\ninternet: no\r\nclient: 00:1a:2b:3c:4d:5e | - | 0 | 0 |\r\n",
                                 &error);
  ASSERT_TRUE(edited) << error;
  EXPECT_EQ(edited->language, Language::English);
  EXPECT_FALSE(edited->internet);
  ASSERT_EQ(edited->clients.size(), 1u);
  EXPECT_EQ(edited->clients[0].name, "");
  // What the file does not list the host does not have.
  EXPECT_TRUE(edited->adapters.empty());
  EXPECT_FALSE(edited->configured);
}

// A file written before the Mobile hotspot existed in the simulator has none of its lines: the
// hotspot is then as a current Windows has it.
TEST(StateText, FileWithoutHotspotLinesGetsTheHotspotDefaults) {
  const std::string text = FormatState(EverythingSet());
  std::string old;
  // Each formatted line ends in \n, so the loop walks over whole lines and drops every line that
  // contains "hotspot".
  for (size_t pos = 0; pos < text.size();) {
    const size_t end = text.find('\n', pos) + 1;
    const std::string line = text.substr(pos, end - pos);
    if (line.find("hotspot") == std::string::npos) old += line;
    pos = end;
  }
  std::string error;
  const auto parsed = ParseState(old, &error);
  ASSERT_TRUE(parsed) << error;
  // When there are no hotspot lines, the parsed hotspot equals a default-constructed Hotspot. The
  // values checked below are those defaults.
  EXPECT_EQ(parsed->hotspot, Hotspot{});
  const Hotspot defaults;
  EXPECT_TRUE(defaults.classesPresent);
  EXPECT_TRUE(defaults.internetProfile);
  EXPECT_EQ(defaults.capability, TetheringCapability::Enabled);
  EXPECT_EQ(defaults.state, HotspotState::Off);
  EXPECT_EQ(defaults.ssid, "QLX-Name");
  EXPECT_EQ(defaults.key, "12345678");
  EXPECT_TRUE(defaults.noConnectionsTimeout);
  EXPECT_EQ(defaults.operationDelayMs, 0);
  EXPECT_TRUE(defaults.next.empty());
}

TEST(StateText, DamagedLinesAreReportedWithTheirNumber) {
  // Each message only has to be the start of the reported error, so the parser may add more after
  // it.
  const std::pair<const char*, const char*> cases[] = {
      {"language: ru\nrights: maybe\n", "line 2: expected yes or no"},
      {"started-at: soon\n", "line 1: expected a number"},
      {"colour: blue\n", "line 1: unknown setting 'colour'"},
      {"just words\n", "line 1: expected 'name: value'"},
      {"client: 00:1a:2b:3c:4d:5e | - | 0\n", "line 1: expected 5 fields, found 3"},
      {"adapter: modem | yes | 1 | - | - | - | - | x\n", "line 1: unknown adapter kind 'modem'"},
      {"fault: netsh | explode | 0 | every\n", "line 1: unknown fault 'explode'"},
      {"arp: 1.2.3.4 | 00-11-22-33-44-55 | sticky | x\n", "line 1: expected static or dynamic"},
      {"\n\nlanguage: fr\n", "line 3: unknown language 'fr'"},
      {"runs: netsh\n", "line 1: expected 2 fields, found 1"},
      {"runs: netsh | often\n", "line 1: expected a number"},
      {"hotspot-classes: yes\n", "line 1: expected present or absent, not 'yes'"},
      {"hotspot-profile: wifi\n", "line 1: expected internet or none"},
      {"hotspot-capability: broken\n", "line 1: unknown capability 'broken'"},
      {"hotspot-state: starting\n", "line 1: expected on, off or transition"},
      {"hotspot-delay-ms: soon\n", "line 1: expected a number"},
      {"hotspot-colour: red\n", "line 1: unknown setting 'hotspot-colour'"},
      {"hotspot-next: start\n", "line 1: expected 2 fields, found 1"},
      {"hotspot-next: reboot | hang\n", "line 1: unknown hotspot operation 'reboot'"},
      {"hotspot-next: configure | status wifi-off\n", "line 1: configure has no status to force"},
      {"hotspot-next: create | hang\n", "line 1: creating the manager is not asynchronous"},
      {"hotspot-next: start | hresult 0x00000001\n", "line 1: hresult takes a failing HRESULT"},
      {"hotspot-next: stop | status sleepy\n", "line 1: unknown status sleepy"},
      {"wlan-open: maybe\n", "line 1: expected allow or refuse, not 'maybe'"},
      {"wlan-guid: 00000003-0000-0000-0000-4E6574446576\n", "line 1: expected a braced GUID"},
      {"wlan-next: reboot | reason 1\n", "line 1: unknown WLAN operation 'reboot'"},
      {"wlan-next: start | reason many\n", "line 1: the reason must be a number"},
      {"wlan-next: stop | error 5\n", "line 1: a forced answer is reason N [error E]"},
      {"wlan-colour: red\n", "line 1: unknown setting 'wlan-colour'"},
  };
  for (const auto& [text, message] : cases) {
    std::string error;
    EXPECT_FALSE(ParseState(text, &error)) << text;
    EXPECT_TRUE(error.starts_with(message)) << error;
  }
}

}  // namespace
}  // namespace qlx::hostsim
