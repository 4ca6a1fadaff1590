// The Mobile hotspot's operations on the host's state, as the tethering DLL runs them, and what the
// console shows of a hotspot that is on.
#include <gtest/gtest.h>

#include <functional>

#include "console_lines.h"
#include "hotspot.h"

namespace qlx::hostsim::testing {
namespace {

// Begins and finishes a call in one step, with no delay or abandon between, at 1000 ms unless
// another time is given. The ssid and key matter only to Configure.
HotspotAnswer Call(HostState& state, HotspotOperation operation, std::int64_t nowMs = 1000,
                   const std::string& ssid = {}, const std::string& key = {}) {
  const HotspotCall call = BeginHotspotCall(state, operation);
  return FinishHotspotCall(state, call, nowMs, ssid, key);
}

// A completed answer carrying the given tethering status, no error code and no message.
HotspotAnswer Reported(TetheringStatus status) { return HotspotAnswer{HotspotAnswer::Kind::Completed, status, 0, {}}; }

// A failed answer carrying only the error code.
HotspotAnswer Failed(std::uint32_t error) { return HotspotAnswer{HotspotAnswer::Kind::Failed, {}, error, {}}; }

TEST(Hotspot, StartSucceedsOnlyWhenTheHostLetsIt) {
  struct Case {
    const char* what;
    std::function<void(HostState&)> arrange;
    HotspotAnswer answer;
    HotspotState after;
  };
  // Each case changes one thing in the default state and gives the expected answer and hotspot
  // state after a start at 4242 ms.
  const Case cases[] = {
      {"default", [](HostState&) {}, Reported(TetheringStatus::Success), HotspotState::On},
      // The point of the hotspot: drivers without the hosted network.
      {"driver without the hosted network", [](HostState& s) { s.supported = false; },
       Reported(TetheringStatus::Success), HotspotState::On},
      {"Wi-Fi off", [](HostState& s) { FindAdapter(s, AdapterKind::Wireless)->enabled = false; },
       Reported(TetheringStatus::WiFiDeviceOff), HotspotState::Off},
      {"virtual adapter disabled", [](HostState& s) { FindAdapter(s, AdapterKind::Hosted)->enabled = false; },
       Reported(TetheringStatus::WiFiDeviceOff), HotspotState::Off},
      {"no Internet profile", [](HostState& s) { s.hotspot.internetProfile = false; },
       Reported(TetheringStatus::NetworkLimitedConnectivity), HotspotState::Off},
      {"capability refused",
       [](HostState& s) { s.hotspot.capability = TetheringCapability::DisabledByGroupPolicy; },
       HotspotAnswer{HotspotAnswer::Kind::Completed, TetheringStatus::Unknown, 0,
                     "tethering is disabled: group-policy"},
       HotspotState::Off},
      {"another start under way", [](HostState& s) { s.hotspot.state = HotspotState::InTransition; },
       Reported(TetheringStatus::OperationInProgress), HotspotState::InTransition},
      {"forced status",
       [](HostState& s) { s.hotspot.next[HotspotOperation::Start] = {ForcedResult::Kind::Status, 4}; },
       Reported(TetheringStatus::EntitlementCheckTimeout), HotspotState::Off},
      {"forced HRESULT",
       [](HostState& s) { s.hotspot.next[HotspotOperation::Start] = {ForcedResult::Kind::HResult, 0x80070005}; },
       Failed(0x80070005), HotspotState::Off},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HostState state = DefaultState(Language::English);
    c.arrange(state);
    EXPECT_EQ(Call(state, HotspotOperation::Start, 4242), c.answer);
    EXPECT_EQ(state.hotspot.state, c.after);
    // The recorded start time is 4242 only when the hotspot ends On; every refused or failed start
    // here leaves it at zero.
    EXPECT_EQ(state.hotspot.startedAtMs, c.after == HotspotState::On ? 4242 : 0);
    EXPECT_TRUE(state.hotspot.next.empty()) << "a forced result is used up by its call";
  }
}

TEST(Hotspot, StopTurnsItOffAndAStartOfARunningHotspotKeepsItsClients) {
  HostState state = DefaultState(Language::English);
  Call(state, HotspotOperation::Start, 100);
  // A second start of a running hotspot answers Success but keeps the first start time, 100 ms,
  // not 900.
  EXPECT_EQ(Call(state, HotspotOperation::Start, 900), Reported(TetheringStatus::Success));
  EXPECT_EQ(state.hotspot.startedAtMs, 100);
  EXPECT_EQ(Call(state, HotspotOperation::Stop), Reported(TetheringStatus::Success));
  EXPECT_EQ(state.hotspot.state, HotspotState::Off);
  // Stopping a hotspot that is already off also answers Success.
  EXPECT_EQ(Call(state, HotspotOperation::Stop), Reported(TetheringStatus::Success));
  // Forced results are kept per operation, so this one is not used by the next start and is used
  // by the stop after it.
  state.hotspot.next[HotspotOperation::Stop] = {ForcedResult::Kind::Status, 1};
  Call(state, HotspotOperation::Start);
  // A forced status is returned as the answer and does not stop the hotspot, which stays On.
  EXPECT_EQ(Call(state, HotspotOperation::Stop), Reported(TetheringStatus::Unknown));
  EXPECT_EQ(state.hotspot.state, HotspotState::On);
}

TEST(Hotspot, AnOperationThatTakesTimeShowsTheTransitionUntilItEnds) {
  HostState state = DefaultState(Language::English);
  // With a delay, Begin reports it and puts the hotspot in transition until the call is finished
  // or abandoned.
  state.hotspot.operationDelayMs = 500;

  HotspotCall call = BeginHotspotCall(state, HotspotOperation::Start);
  EXPECT_EQ(call.delayMs, 500);
  EXPECT_EQ(state.hotspot.state, HotspotState::InTransition);
  // Abandoning puts back the state the call found, Off here.
  AbandonHotspotCall(state, call);  // cancelled during its delay
  EXPECT_EQ(state.hotspot.state, HotspotState::Off);

  call = BeginHotspotCall(state, HotspotOperation::Start);
  EXPECT_EQ(FinishHotspotCall(state, call, 2000), Reported(TetheringStatus::Success));
  EXPECT_EQ(state.hotspot.state, HotspotState::On);

  // A failing stop leaves the hotspot as it found it.
  state.hotspot.next[HotspotOperation::Stop] = {ForcedResult::Kind::HResult, 0x8007001F};
  call = BeginHotspotCall(state, HotspotOperation::Stop);
  EXPECT_EQ(state.hotspot.state, HotspotState::InTransition);
  // The forced HRESULT fails the stop and restores On.
  EXPECT_EQ(FinishHotspotCall(state, call, 2500), Failed(0x8007001F));
  EXPECT_EQ(state.hotspot.state, HotspotState::On);

  // A hang changes nothing, and its forced result is used up like any other.
  state.hotspot.next[HotspotOperation::Stop] = {ForcedResult::Kind::Hang, 0};
  call = BeginHotspotCall(state, HotspotOperation::Stop);
  // A forced hang does not enter the transition, and its forced result is taken at Begin, not at
  // Finish.
  EXPECT_TRUE(call.hangs());
  EXPECT_EQ(state.hotspot.state, HotspotState::On);
  EXPECT_TRUE(state.hotspot.next.empty());
  AbandonHotspotCall(state, call);
  EXPECT_EQ(state.hotspot.state, HotspotState::On);

  // A transition set from outside is not the call's to undo.
  state.hotspot.state = HotspotState::InTransition;
  call = BeginHotspotCall(state, HotspotOperation::Stop);
  // Begin found the hotspot already in transition and did not set it, so abandoning leaves it
  // there.
  AbandonHotspotCall(state, call);
  EXPECT_EQ(state.hotspot.state, HotspotState::InTransition);
}

TEST(Hotspot, ConfigureStoresOnlyANameAndKeyWindowsTakes) {
  struct Case {
    std::string ssid;
    std::string key;
    bool taken;
  };
  // A 32-long name and a 63-long key pass. An empty name, a 33-long name, a 7-long key and a
  // 64-long key fail with kInvalidArgument.
  const Case cases[] = {
      {"QLX-Mobile", "12345678", true},
      {std::string(32, 'n'), std::string(63, 'k'), true},
      {"QLX-Кафе", "ключключ", true},  // 8 characters in 16 bytes
      {"", "12345678", false},
      {std::string(33, 'n'), "12345678", false},
      {"QLX-Mobile", "1234567", false},
      {"QLX-Mobile", std::string(64, 'k'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ssid + " / " + c.key);
    HostState state = DefaultState(Language::English);
    EXPECT_EQ(Call(state, HotspotOperation::Configure, 1000, c.ssid, c.key),
              c.taken ? Reported(TetheringStatus::Success) : Failed(kInvalidArgument));
    // A refused configure leaves the defaults, "QLX-Name" and "12345678".
    EXPECT_EQ(state.hotspot.ssid, c.taken ? c.ssid : "QLX-Name");
    EXPECT_EQ(state.hotspot.key, c.taken ? c.key : "12345678");
  }
  HostState state = DefaultState(Language::English);
  state.hotspot.next[HotspotOperation::Configure] = {ForcedResult::Kind::HResult, 0x80070005};
  // A forced HRESULT fails the configure and keeps the old name. The next configure succeeds
  // because that forced result is used up.
  EXPECT_EQ(Call(state, HotspotOperation::Configure, 1000, "QLX-Mobile", "12345678"), Failed(0x80070005));
  EXPECT_EQ(state.hotspot.ssid, "QLX-Name");
  // Windows keeps the hotspot's name apart from the hosted network's.
  EXPECT_EQ(Call(state, HotspotOperation::Configure, 1000, "QLX-Mobile", "12345678"),
            Reported(TetheringStatus::Success));
  EXPECT_EQ(state.ssid, "QLX-Name");
}

TEST(Hotspot, ItsAddressAndClientsShowInTheConsoleWhileItIsOn) {
  HostState state = DefaultState(Language::English);
  state.supported = false;
  // The client's last field, 3000, is the delay that the arp check below counts from the hotspot's
  // start.
  state.clients.push_back(Client{"00:1a:2b:3c:4d:5e", "192.168.137.45", "phone", 500, 3000});
  // Before the start, ipconfig shows no hotspot adapter.
  EXPECT_EQ(Exec(state, {"ipconfig"}).output.find("Local Area Connection* 2"), std::string::npos);

  Call(state, HotspotOperation::Start, 1000);
  const std::string ipconfig = Exec(state, {"ipconfig"}, 1000).output;
  EXPECT_NE(ipconfig.find("Wireless LAN adapter Local Area Connection* 2:\r\n"), std::string::npos);
  EXPECT_NE(ipconfig.find("   IPv4 Address. . . . . . . . . . . : 192.168.137.1\r\n"), std::string::npos);
  // The client joined at the start and gets its address its delay later.
  const std::string row = "  192.168.137.45        00-1a-2b-3c-4d-5e     dynamic";
  EXPECT_EQ(Exec(state, {"arp", "-a"}, 3999).output.find(row), std::string::npos);
  // Started at 1000 with a 3000 ms delay, the client's arp row appears at 4000 and not at 3999.
  EXPECT_NE(Exec(state, {"arp", "-a"}, 4000).output.find(row), std::string::npos);
  // The console's hosted network knows nothing of the hotspot's clients.
  const std::string hosted = Exec(state, {"netsh", "wlan", "show", "hostednetwork"}, 4000).output;
  EXPECT_EQ(hosted.find("00:1a:2b:3c:4d:5e"), std::string::npos);

  // Switching the Wi-Fi adapter off turns the hotspot off.
  Exec(state, {"netsh", "interface", "set", "interface", "name=Wi-Fi", "admin=DISABLED"});
  EXPECT_EQ(state.hotspot.state, HotspotState::Off);
  EXPECT_EQ(Exec(state, {"ipconfig"}).output.find("192.168.137.1"), std::string::npos);
}

}  // namespace
}  // namespace qlx::hostsim::testing
