// The rules the simulated wlanapi.dll answers by: the same HostState as netsh, the reasons of its
// refusals, its key checks and the notifications between two looks at the state.
#include <gtest/gtest.h>

#include <functional>

#include "control_command.h"
#include "wlan_changes.h"
#include "wlan_hosted_network.h"

namespace qlx::hostsim::wlan {
namespace {

// Every test here starts from the English default, the state that the netsh side reads as well.
HostState Default() { return DefaultState(Language::English); }

TEST(WlanHostedNetwork, StartRefusesWhatNetshRefusesWithTheReason) {
  const struct {
    const char* what;
    // setUp makes the single change that the case is about.
    std::function<void(HostState&)> setUp;
    bool elevated;
    Answer answer;
  } cases[] = {
      {"no rights, ForceStart", [](HostState& s) { s.rights = false; }, true, {kErrorAccessDenied, 5}},
      {"never configured", [](HostState& s) { s.configured = false; }, true, {kErrorBadConfiguration, 1}},
      {"driver without support", [](HostState& s) { s.supported = false; }, true, {kErrorNotSupported, 24}},
      {"Wi-Fi adapter off", [](HostState& s) { FindAdapter(s, AdapterKind::Wireless)->enabled = false; }, true,
       {kErrorInvalidState, 12}},
      {"virtual adapter off", [](HostState& s) { FindAdapter(s, AdapterKind::Hosted)->enabled = false; }, true,
       {kErrorInvalidState, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HostState state = Default();
    c.setUp(state);
    // The copy taken before the call is what proves that a refused Start wrote nothing, not even
    // startedAtMs.
    const HostState before = state;
    EXPECT_EQ(Start(state, 50, c.elevated), c.answer);
    EXPECT_EQ(state, before);
  }
  // StartUsing needs no rights.
  HostState state = Default();
  state.rights = false;
  EXPECT_EQ(Start(state, 50, false), Answer{});
  EXPECT_TRUE(state.started);
  EXPECT_EQ(state.startedAtMs, 50);
}

// The client exists before the start, yet Peers is empty while idle. Clients are reported as peers
// only while the network is active.
TEST(WlanHostedNetwork, StateAndPeersFollowWhatNetshShows) {
  HostState state = Default();
  state.clients.push_back(Client{"00:1a:2b:3c:4d:5e", "192.168.137.45", "", 0, 0});
  EXPECT_EQ(StateOf(state), NetworkState::Idle);
  EXPECT_TRUE(Peers(state).empty());
  ASSERT_EQ(Start(state, 10, true), Answer{});
  EXPECT_EQ(StateOf(state), NetworkState::Active);
  EXPECT_EQ(Peers(state), std::vector<std::string>{"00:1a:2b:3c:4d:5e"});
  // Starting again changes nothing, not even the start time.
  EXPECT_EQ(Start(state, 99, true), Answer{});
  EXPECT_EQ(state.startedAtMs, 10);

  EXPECT_EQ(Stop(state, true), Answer{});
  EXPECT_EQ(StateOf(state), NetworkState::Idle);
  // A second Stop on an idle network is refused with kErrorInvalidState and reason 10, and it does
  // not repeat the first Stop's success.
  EXPECT_EQ(Stop(state, true), (Answer{kErrorInvalidState, 10}));
  // Turning support off is enough to make the state Unavailable, whether or not the network was
  // started.
  state.supported = false;
  EXPECT_EQ(StateOf(state), NetworkState::Unavailable);
}

TEST(WlanHostedNetwork, SettingsChangeTheNameAndKeyNetshShows) {
  HostState state = Default();
  state.started = true;
  EXPECT_EQ(SetConnectionSettings(state, "QLX-Api"), Answer{});
  EXPECT_EQ(state.ssid, "QLX-Api");
  EXPECT_FALSE(state.started);  // saving drops an active network to idle
  EXPECT_EQ(SetConnectionSettings(state, ""), (Answer{kErrorInvalidParameter, 2}));
  EXPECT_EQ(SetConnectionSettings(state, std::string(33, 'x')), (Answer{kErrorInvalidParameter, 2}));

  // Only the first four bytes are set. The remaining 28 are zero, which is where the 56 trailing
  // '0' characters in the "32 raw bytes" case come from.
  const unsigned char raw[32] = {0x00, 0x1f, 0xa0, 0xff};
  const struct {
    const char* what;
    const unsigned char* data;
    std::uint32_t length;
    bool passphrase;
    Answer answer;
    // Refused cases expect "12345678", which is the default key left untouched. The "removed" case
    // expects no key at all.
    std::optional<std::string> key;
  } cases[] = {
      {"passphrase with its NUL", reinterpret_cast<const unsigned char*>("abcdefgh"), 9, true, {}, "abcdefgh"},
      {"passphrase of 7", reinterpret_cast<const unsigned char*>("abcdefg"), 8, true, {kErrorInvalidParameter, 2}, "12345678"},
      {"passphrase without NUL", reinterpret_cast<const unsigned char*>("abcdefghi"), 9, true, {kErrorInvalidParameter, 2},
       "12345678"},
      {"non-ASCII passphrase", reinterpret_cast<const unsigned char*>("abcd\xc3\xa9" "fgh"), 10, true,
       {kErrorInvalidParameter, 2}, "12345678"},
      {"32 raw bytes", raw, 32, false, {}, "001fa0ff" + std::string(56, '0')},
      {"31 raw bytes", raw, 31, false, {kErrorInvalidParameter, 2}, "12345678"},
      {"length without data", nullptr, 9, true, {kErrorInvalidParameter, 2}, "12345678"},
      {"removed", nullptr, 0, true, {}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh state for each case, so every expectation is measured against the default key.
    HostState keyed = Default();
    EXPECT_EQ(SetSecondaryKey(keyed, c.data, c.length, c.passphrase), c.answer);
    EXPECT_EQ(keyed.key, c.key);
  }
}

TEST(WlanHostedNetwork, EnableInitAndRefreshWorkOnTheConfiguration) {
  HostState state = Default();
  state.started = true;
  // Disabling clears configured, started and the name together.
  EXPECT_EQ(SetEnabled(state, false), Answer{});
  EXPECT_FALSE(state.configured);
  EXPECT_FALSE(state.started);
  EXPECT_TRUE(state.ssid.empty());
  EXPECT_EQ(InitSettings(state), Answer{});
  EXPECT_TRUE(state.configured);
  EXPECT_EQ(state.ssid, kInitialSsid);
  // With settings stored InitSettings changes nothing.
  state.ssid = "Mine";
  EXPECT_EQ(InitSettings(state), Answer{});
  EXPECT_EQ(state.ssid, "Mine");
  state.rights = false;
  // Without rights, disabling is refused with kErrorAccessDenied and reason 5, and configured
  // stays set.
  EXPECT_EQ(SetEnabled(state, false), (Answer{kErrorAccessDenied, 5}));
  EXPECT_TRUE(state.configured);
  state.started = true;
  // Refreshing the security settings drops a started network to idle, as saving a name does.
  EXPECT_EQ(RefreshSecuritySettings(state), Answer{});
  EXPECT_FALSE(state.started);
}

TEST(WlanHostedNetwork, ForcedAnswerIsUsedUpByOneCall) {
  HostState state = Default();
  // Answers are queued through the same control command the first test file uses, so both paths
  // share state.wlan.next.
  ASSERT_EQ(RunControlCommand(state, {"wlan", "next", "start", "reason", "23", "error", "5"}, 1).exitCode, 0);
  ASSERT_EQ(RunControlCommand(state, {"wlan", "next", "stop", "reason", "19"}, 1).exitCode, 0);
  // The first take returns the queued answer ("error 5" with "reason 23" gives {5, 23}) and
  // removes it, so the second take finds nothing.
  EXPECT_EQ(TakeForcedAnswer(state, WlanOperation::Start), (Answer{5, 23}));
  EXPECT_EQ(TakeForcedAnswer(state, WlanOperation::Start), std::nullopt);
  // Stop was queued without an error word, yet it comes back with error 5023 instead of 0.
  // Configure was never queued and yields nullopt.
  EXPECT_EQ(TakeForcedAnswer(state, WlanOperation::Stop), (Answer{5023, 19}));
  EXPECT_EQ(TakeForcedAnswer(state, WlanOperation::Configure), std::nullopt);
}

// ChangesBetween compares two snapshots. Each Change carries a kind, the states before and after,
// a peer MAC and a reason number, with unused parts left empty.
TEST(WlanChanges, NotificationsComeInAnOrderAListenerCanFollow) {
  using K = Change::Kind;
  const Snapshot idle{NetworkState::Idle, {}};
  const Snapshot oneClient{NetworkState::Active, {"00:00:00:00:00:01"}};
  const Snapshot otherClient{NetworkState::Active, {"00:00:00:00:00:02"}};
  const Snapshot gone{NetworkState::Unavailable, {}};
  const struct {
    const char* what;
    Snapshot before, after;
    std::vector<Change> changes;
  } cases[] = {
      {"nothing", idle, idle, {}},
      {"start with a client",
       idle,
       oneClient,
       {{K::State, NetworkState::Idle, NetworkState::Active, {}, 0}, {K::PeerArrived, {}, {}, "00:00:00:00:00:01", 20}}},
      {"one leaves, one comes",
       oneClient,
       otherClient,
       {{K::PeerDeparted, {}, {}, "00:00:00:00:00:01", 21}, {K::PeerArrived, {}, {}, "00:00:00:00:00:02", 20}}},
      {"adapter gone",
       oneClient,
       gone,
       {{K::PeerDeparted, {}, {}, "00:00:00:00:00:01", 21}, {K::State, NetworkState::Active, NetworkState::Unavailable, {}, 12}}},
      {"adapter back", gone, idle, {{K::State, NetworkState::Unavailable, NetworkState::Idle, {}, 11}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ChangesBetween(c.before, c.after), c.changes);
  }
}

}  // namespace
}  // namespace qlx::hostsim::wlan
