// The hosted network over the WLAN API: each refusal of a forced start to the outcome the windows
// draw, the configuration read from the stored settings, the name and key written and read with the
// program's prefix, the clients and their addresses from the service and IP Helper without a console
// command, and the service's notifications handed to the program's callback.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "console_engine_fixture.h"
#include "devices/device_monitor.h"
#include "network/wlan/mac_text.h"
#include "network/wlan/wlan_hosted_network.h"
#include "storage/settings_store.h"
#include "support/fake_ip_neighbours.h"
#include "support/fake_wlan_hosted_network_service.h"
#include "texts/shown_texts.h"

namespace qlx::network {
namespace {

using platform::HostedNetworkReason;
using platform::HostedNetworkState;
using platform::MacAddress;
using platform::WlanCall;
using platform::WlanCallEnd;
using Forced = testing::FakeWlanHostedNetworkService::Forced;

// The phone's MAC; ClientMacs and the device rows show it as "00:1a:2b:3c:4d:5e".
const MacAddress kPhone{{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}};
// The laptop's MAC, shown as "a4:5e:60:11:22:33".
const MacAddress kLaptop{{0xA4, 0x5E, 0x60, 0x11, 0x22, 0x33}};
// The error the fake returns with most reason-carrying refusals below; for a start the outcome
// follows the reason, except that error 5 gives NoRights whatever the reason.
constexpr std::uint32_t kInvalidState = 5023;

// Runs the WLAN engine over a fake hosted-network service and fake IP neighbour tables, beside the
// console engine of ConsoleEngineTest, whose runner shows whether any console command ran.
class WlanHostedNetworkTest : public testing::ConsoleEngineTest {
 protected:
  WlanHostedNetworkTest() {
    // A stored program-prefixed name with a peer limit of 8 and a passphrase, so the engine starts
    // out configured unless a test empties the name.
    service.settings = {"QLX-Workshop", 8};
    service.passphrase = "k3y-for-guests";
  }

  // The service calls made since the last look.
  std::vector<std::string> TakeCalls() { return std::exchange(service.calls, {}); }

  // service and neighbours are declared before engine, so they are built before the engine binds
  // to them and destroyed after it.
  testing::FakeWlanHostedNetworkService service;
  testing::FakeIpNeighbours neighbours;
  WlanHostedNetwork engine{service, neighbours, hostedNetwork, internet};
};

TEST_F(WlanHostedNetworkTest, StartRunsTheNetworkOnceAndStopEndsIt) {
  // Start-up reports the network not running, while the stored name makes it configured.
  EXPECT_FALSE(engine.StartUp(/*checkName=*/true).running);
  EXPECT_TRUE(engine.IsConfigured());
  // Drops the start-up's calls, so each check below sees only the calls of one operation.
  TakeCalls();

  EXPECT_EQ(engine.Start(), StartResult(StartOutcome::Started));
  EXPECT_EQ(engine.IsRunning(), true);
  EXPECT_EQ(service.status.state, HostedNetworkState::Active);
  // A start reads the status first and forces the start only because the network is not running.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"status", "force start"}));

  // A second start only says it runs.
  EXPECT_EQ(engine.Start(), StartResult(StartOutcome::AlreadyRunning));
  // Already active, so the status read is the sole call and no second force start is made.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"status"}));

  // A stop that works returns nothing and keeps no refusal.
  EXPECT_EQ(engine.Stop(), std::nullopt);
  EXPECT_EQ(engine.StopRefusal(), std::nullopt);
  EXPECT_FALSE(engine.Evaluate().running);
  // The whole round went through the service; the console runner saw no command.
  EXPECT_TRUE(runner.runs().empty());
}

TEST_F(WlanHostedNetworkTest, EveryRefusalOfTheStartHasItsOutcome) {
  using R = HostedNetworkReason;
  // A plain Refused result carrying the reason and the error, for rows whose reason has no outcome
  // of its own.
  const auto refused = [](R reason, std::uint32_t error = kInvalidState) {
    return StartResult(WlanRefusal{WlanRefusalKind::Refused, reason, error});
  };
  struct Case {
    R reason;
    StartResult expected;
    std::uint32_t error = kInvalidState;
  };
  // Of the listed reasons, ElevationRequired, InterfaceUnavailable, MiniportStopped and GpDenied
  // get outcomes of their own; every other row, the unnamed value 40 included, passes its reason
  // on as a plain refusal.
  const Case cases[] = {
      {R::Success, refused(R::Success)},
      {R::Unspecified, refused(R::Unspecified)},
      {R::BadParameters, refused(R::BadParameters)},
      {R::ServiceShuttingDown, refused(R::ServiceShuttingDown)},
      {R::InsufficientResources, refused(R::InsufficientResources)},
      {R::ElevationRequired, StartOutcome::NoRights},
      {R::ReadOnly, refused(R::ReadOnly)},
      {R::PersistenceFailed, refused(R::PersistenceFailed)},
      {R::CryptError, refused(R::CryptError)},
      {R::Impersonation, refused(R::Impersonation)},
      {R::StopBeforeStart, refused(R::StopBeforeStart)},
      {R::InterfaceAvailable, refused(R::InterfaceAvailable)},
      {R::InterfaceUnavailable, StartOutcome::AdapterOff},
      {R::MiniportStopped, StartOutcome::AdapterOff},
      {R::MiniportStarted, refused(R::MiniportStarted)},
      {R::IncompatibleConnectionStarted, refused(R::IncompatibleConnectionStarted)},
      {R::IncompatibleConnectionStopped, refused(R::IncompatibleConnectionStopped)},
      {R::UserAction, refused(R::UserAction)},
      {R::ClientAbort, refused(R::ClientAbort)},
      {R::ApStartFailed, refused(R::ApStartFailed)},
      {R::PeerArrived, refused(R::PeerArrived)},
      {R::PeerDeparted, refused(R::PeerDeparted)},
      {R::PeerTimeout, refused(R::PeerTimeout)},
      {R::GpDenied, WlanRefusal{WlanRefusalKind::GroupPolicy, R::GpDenied, kInvalidState}},
      {R::ServiceUnavailable, refused(R::ServiceUnavailable)},
      {R::DeviceChange, refused(R::DeviceChange)},
      {R::PropertiesChange, refused(R::PropertiesChange)},
      {R::VirtualStationBlockingUse, refused(R::VirtualStationBlockingUse)},
      {R::ServiceAvailableOnVirtualStation, refused(R::ServiceAvailableOnVirtualStation)},
      {static_cast<R>(40), refused(static_cast<R>(40))},  // a reason a later Windows adds
      // ERROR_ACCESS_DENIED whatever the reason.
      {R::Unspecified, StartOutcome::NoRights, 5},
      {R::ApStartFailed, refused(R::ApStartFailed, 1168), 1168},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(platform::HostedNetworkReasonName(c.reason)) + " " + std::to_string(c.error));
    // Back to Idle each time, so Start goes past the status read to the force start instead of
    // answering AlreadyRunning.
    service.status.state = HostedNetworkState::Idle;
    engine.StartUp(/*checkName=*/true);
    // The fake refuses the next force start with this error and reason.
    service.nextForceStart = Forced{{WlanCallEnd::Refused, c.error}, c.reason};
    TakeCalls();
    EXPECT_EQ(engine.Start(), c.expected);
    EXPECT_EQ(engine.IsRunning(), false);
    // A refused start still makes exactly the status read and one force start.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"status", "force start"}));
  }
}

TEST_F(WlanHostedNetworkTest, RefusalsOutsideTheReasonSayWhereTheyCameFrom) {
  struct Case {
    const char* what;
    HostedNetworkState state;
    std::optional<Forced> forced;
    StartResult expected;
  };
  // Refusals without a telling reason are sorted by where they came from: the Unavailable state,
  // the opening of the handle, or a missing function; error 5 on the handle still means NoRights.
  const Case cases[] = {
      // The fake answers as the system: no start on an unavailable network, for want of its interface.
      {"adapter off", HostedNetworkState::Unavailable, std::nullopt, StartOutcome::AdapterOff},
      {"unavailable, no reason", HostedNetworkState::Unavailable,
       Forced{{WlanCallEnd::Refused, 50}, HostedNetworkReason::Unspecified}, StartOutcome::DriverUnsupported},
      {"handle refused", HostedNetworkState::Idle, Forced{{WlanCallEnd::OpenRefused, 1062}, HostedNetworkReason::Success},
       WlanRefusal{WlanRefusalKind::ServiceUnreachable, HostedNetworkReason::Success, 1062}},
      {"handle refused without rights", HostedNetworkState::Idle,
       Forced{{WlanCallEnd::OpenRefused, 5}, HostedNetworkReason::Success}, StartOutcome::NoRights},
      {"function missing", HostedNetworkState::Idle,
       Forced{{WlanCallEnd::FunctionMissing, 0}, HostedNetworkReason::Success},
       WlanRefusal{WlanRefusalKind::ServiceUnreachable, HostedNetworkReason::Success, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    service.status.state = c.state;
    engine.StartUp(/*checkName=*/true);
    // With no forced answer, as in the first row, the fake decides by its own state.
    service.nextForceStart = c.forced;
    EXPECT_EQ(engine.Start(), c.expected);
    EXPECT_EQ(engine.IsRunning(), false);
  }
}

// Any answered name means Configured, an empty name or a refusal with error 1610 means
// NotConfigured, and other refusals or a missing library leave it Unknown.
TEST_F(WlanHostedNetworkTest, ConfigurationComesFromTheStoredSettings) {
  struct Case {
    const char* what;
    WlanCall reach;
    std::string ssid;
    // With checkName false start-up keeps the network Configured even where the settings answer is
    // refused and the name empty, as the last row shows.
    bool checkName = true;
    Configuration expected;
  };
  const Case cases[] = {
      {"a name of the program's", {WlanCallEnd::Succeeded, 0}, "QLX-Workshop", true, Configuration::Configured},
      // As the console engine: any stored name counts, with or without the prefix.
      {"a name the system gave", {WlanCallEnd::Succeeded, 0}, "DESKTOP-7Q2_Network", true, Configuration::Configured},
      {"no name", {WlanCallEnd::Succeeded, 0}, "", true, Configuration::NotConfigured},
      {"never configured", {WlanCallEnd::Refused, 1610}, "", true, Configuration::NotConfigured},
      {"refused otherwise", {WlanCallEnd::Refused, 120}, "QLX-Workshop", true, Configuration::Unknown},
      {"no service", {WlanCallEnd::LibraryMissing, 0}, "QLX-Workshop", true, Configuration::Unknown},
      {"configured on an earlier run", {WlanCallEnd::Refused, 120}, "", false, Configuration::Configured},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // reach sets how the fake answers the calls that reach the service.
    service.reach = c.reach;
    service.settings.ssid = c.ssid;
    engine.StartUp(c.checkName);
    EXPECT_EQ(engine.GetConfiguration(), c.expected);
  }
}

TEST_F(WlanHostedNetworkTest, UnansweredConfigurationIsAskedAgainAtTheNextEvaluation) {
  service.reach = {WlanCallEnd::Refused, 120};
  engine.StartUp(/*checkName=*/true);
  EXPECT_EQ(engine.GetConfiguration(), Configuration::Unknown);
  EXPECT_EQ(engine.IsRunning(), false);

  // Once the service answers again, the next evaluation asks for the settings anew and settles the
  // state.
  service.reach = {WlanCallEnd::Succeeded, 0};
  service.status.state = HostedNetworkState::Active;
  EXPECT_TRUE(engine.Evaluate().running);
  EXPECT_EQ(engine.GetConfiguration(), Configuration::Configured);

  // Once known, it is not asked again.
  TakeCalls();
  engine.Evaluate();
  // Known now, the configuration is not asked again: the evaluation makes only the status read.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"status"}));
}

TEST_F(WlanHostedNetworkTest, UnconfiguredNetworkIsNotStarted) {
  service.settings.ssid = "";
  engine.StartUp(/*checkName=*/true);
  TakeCalls();
  EXPECT_EQ(engine.Start(), StartResult(StartOutcome::NotConfigured));
  // Refused before any call, not even the status read.
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(WlanHostedNetworkTest, ConfigureStoresThePrefixedNameTheKeyAndKeepsThePeerLimit) {
  // No stored name, limit or key, so start-up finds the network not configured.
  service.settings = {"", 0};
  service.passphrase.reset();
  engine.StartUp(/*checkName=*/true);
  ASSERT_EQ(engine.GetConfiguration(), Configuration::NotConfigured);
  // The limit is set after start-up, so keeping 8 shows Configure reads the settings current at
  // its own call.
  service.settings.maxPeers = 8;
  TakeCalls();

  EXPECT_EQ(engine.Configure("Workshop", "k3y-for-guests"), ConfigureResult(ConfigureOutcome::Configured));
  // Allow the network, read the settings, write them back with the new name, then set the key, in
  // that order.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"allow", "settings", "set settings", "set key"}));
  // The name is stored with the program's prefix; ReadProfile hands it back without it.
  EXPECT_EQ(service.settings.ssid, "QLX-Workshop");
  EXPECT_EQ(service.settings.maxPeers, 8U);
  EXPECT_EQ(service.passphrase, "k3y-for-guests");
  EXPECT_TRUE(engine.IsConfigured());
  EXPECT_EQ(engine.ReadProfile(), (NetworkProfile{"Workshop", "k3y-for-guests"}));

  // Where the system has no limit, the system's usual one.
  service.settings.maxPeers = 0;
  EXPECT_EQ(engine.Configure("Attic", "another-key"), ConfigureResult(ConfigureOutcome::Configured));
  // A stored limit of 0 is replaced with 100.
  EXPECT_EQ(service.settings.maxPeers, 100U);
}

TEST_F(WlanHostedNetworkTest, ConfigureRefusesWhatTheSystemCannotTakeBeforeAnyCall) {
  struct Case {
    const char* what;
    std::string name;
    std::string key;
  };
  // The key must be 8 to 63 ASCII characters without control characters: "7-chars" has 7, the
  // other 64, and Cyrillic or a tab is refused.
  const Case cases[] = {
      {"name too long with the prefix", std::string(29, 'n'), "k3y-for-guests"},
      {"key too short", "Workshop", "7-chars"},
      {"key too long", "Workshop", std::string(64, 'k')},
      {"key not ASCII", "Workshop", "ключ-для-гостей"},
      {"key with a control character", "Workshop", "k3y-for\tguests"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(engine.Configure(c.name, c.key), ConfigureResult(ConfigureOutcome::Failed));
    // Each of these is refused by the engine's own checks, before any service call.
    EXPECT_TRUE(TakeCalls().empty());
  }
  // The longest name that fits.
  EXPECT_EQ(engine.Configure(std::string(28, 'n'), "k3y-for-guests"), ConfigureResult(ConfigureOutcome::Configured));
}

TEST_F(WlanHostedNetworkTest, RefusedConfigurationSaysWhetherRightsAreMissing) {
  using Slot = std::optional<Forced> testing::FakeWlanHostedNetworkService::*;
  struct Case {
    const char* what;
    // Pointer to the fake's member holding the next forced answer of one call, so each row can
    // make a different step of Configure fail.
    Slot slot;
    Forced forced;
    ConfigureOutcome expected;
  };
  using F = testing::FakeWlanHostedNetworkService;
  // Error 5 or the reason ElevationRequired gives NoRights; any other refusal here gives Failed.
  const Case cases[] = {
      {"allow: access denied", &F::nextSetEnabled, {{WlanCallEnd::Refused, 5}, HostedNetworkReason::Unspecified},
       ConfigureOutcome::NoRights},
      {"settings: elevation", &F::nextSetConnectionSettings,
       {{WlanCallEnd::Refused, kInvalidState}, HostedNetworkReason::ElevationRequired}, ConfigureOutcome::NoRights},
      {"settings: read only", &F::nextSetConnectionSettings,
       {{WlanCallEnd::Refused, kInvalidState}, HostedNetworkReason::ReadOnly}, ConfigureOutcome::Failed},
      {"key: bad parameter", &F::nextSetSecondaryKey, {{WlanCallEnd::Refused, 87}, HostedNetworkReason::BadParameters},
       ConfigureOutcome::Failed},
      {"key: access denied", &F::nextSetSecondaryKey, {{WlanCallEnd::Refused, 5}, HostedNetworkReason::Success},
       ConfigureOutcome::NoRights},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Sets that row's slot through the member pointer.
    service.*c.slot = c.forced;
    EXPECT_EQ(engine.Configure("Workshop", "k3y-for-guests"), ConfigureResult(c.expected));
  }
}

TEST_F(WlanHostedNetworkTest, ProfileIsTheNameAfterThePrefixAndThePassphrase) {
  struct Case {
    const char* what;
    std::string ssid;
    std::optional<std::string> passphrase;
    WlanCall reach;
    std::optional<NetworkProfile> expected;
  };
  const WlanCall answered{WlanCallEnd::Succeeded, 0};
  // The prefix is cut from a program name, a system name is kept whole with no key, and an empty
  // name or a refused answer gives no profile.
  const Case cases[] = {
      {"the program's", "QLX-Workshop", "k3y-for-guests", answered, NetworkProfile{"Workshop", "k3y-for-guests"}},
      {"the system's, no key", "DESKTOP-7Q2_Network", std::nullopt, answered,
       NetworkProfile{"DESKTOP-7Q2_Network", std::nullopt}},
      {"no name", "", "k3y-for-guests", answered, std::nullopt},
      {"no answer", "QLX-Workshop", "k3y-for-guests", {WlanCallEnd::Refused, 1610}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    service.settings.ssid = c.ssid;
    service.passphrase = c.passphrase;
    service.reach = c.reach;
    EXPECT_EQ(engine.ReadProfile(), c.expected);
  }
}

TEST_F(WlanHostedNetworkTest, ClientsAndTheirCountComeFromThePeers) {
  service.status.state = HostedNetworkState::Active;
  service.PeerJoins(kLaptop);
  service.PeerJoins(kPhone);
  // Peers come back in the order they joined, as lower-case colon-separated text.
  EXPECT_EQ(engine.ClientMacs(), (std::vector<std::string>{"a4:5e:60:11:22:33", "00:1a:2b:3c:4d:5e"}));
  const ClientCountReading count = engine.CountClients();
  EXPECT_TRUE(count.answered);
  EXPECT_TRUE(count.running);
  EXPECT_EQ(count.clients, 2);

  // When the service refuses, neither list nor count is known, and the reading says so instead of
  // reporting zero clients.
  service.reach = {WlanCallEnd::Refused, 120};
  EXPECT_EQ(engine.ClientMacs(), std::nullopt);
  const ClientCountReading unanswered = engine.CountClients();
  EXPECT_FALSE(unanswered.answered);
  EXPECT_FALSE(unanswered.running);
  EXPECT_EQ(unanswered.clients, std::nullopt);
  EXPECT_TRUE(runner.runs().empty());
}

TEST_F(WlanHostedNetworkTest, PrefixIsTheHostedAdaptersFirstAddress) {
  struct Case {
    const char* what;
    std::vector<platform::Ipv4Prefix> addresses;
    bool adapterKnown = true;
    std::optional<std::uint32_t> error;
    std::string expected;
  };
  const Case cases[] = {
      {"shared connection", {{"192.168.137.1", 24}}, true, std::nullopt, "192.168.137."},
      {"first of two", {{"10.0.0.1", 8}, {"192.168.137.1", 24}}, true, std::nullopt, "10.0.0."},
      {"no address", {}, true, std::nullopt, "0.0.0.0"},
      {"adapter gone", {}, false, std::nullopt, "0.0.0.0"},
      {"table refused", {{"192.168.137.1", 24}}, true, 8U, "0.0.0.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    neighbours.adapters.clear();
    // The fake knows the hosted adapter by kFakeHostedAdapterGuid; leaving it out gives the
    // "adapter gone" row.
    if (c.adapterKnown) neighbours.adapters[testing::kFakeHostedAdapterGuid] = c.addresses;
    neighbours.nextError = c.error;
    EXPECT_EQ(engine.WirelessPrefix(), c.expected);
  }
  // Without a status there is no adapter to ask for.
  neighbours.calls.clear();
  service.reach = {WlanCallEnd::Refused, 120};
  // The adapter comes from the status; with the status refused, the neighbour tables are not asked
  // at all.
  EXPECT_EQ(engine.WirelessPrefix(), "0.0.0.0");
  EXPECT_TRUE(neighbours.calls.empty());
}

TEST_F(WlanHostedNetworkTest, AddressesPreferTheHostedSubnetElseTheLastFound) {
  // A neighbour whose MAC is not among those asked for, so its hosted-subnet address is handed to
  // nobody.
  const MacAddress stranger{{0x02, 0, 0, 0, 0, 0x01}};
  neighbours.neighbours = {
      {kPhone, "10.0.0.5"},  {kPhone, "192.168.137.45"}, {kPhone, "192.168.137.99"},
      {kLaptop, "10.0.0.6"}, {kLaptop, "172.16.0.6"},     {stranger, "192.168.137.7"},
  };
  const std::vector<std::string> macs{"00:1a:2b:3c:4d:5e", "a4:5e:60:11:22:33", "0e:00:00:00:00:09"};
  EXPECT_EQ(engine.ClientIpv4Addresses(macs, "192.168.137."),
            (ClientAddresses{{"00:1a:2b:3c:4d:5e", "192.168.137.45"}, {"a4:5e:60:11:22:33", "172.16.0.6"}}));
  // A single table read serves all three MACs.
  EXPECT_EQ(neighbours.calls, (std::vector<std::string>{"neighbours 3"}));

  // A failed table read gives no addresses.
  neighbours.nextError = 1168;
  EXPECT_TRUE(engine.ClientIpv4Addresses(macs, "192.168.137.").empty());
  // Nobody to look for: the table is not read.
  neighbours.calls.clear();
  EXPECT_TRUE(engine.ClientIpv4Addresses({}, "192.168.137.").empty());
  EXPECT_TRUE(neighbours.calls.empty());
  EXPECT_TRUE(runner.runs().empty());
}

TEST_F(WlanHostedNetworkTest, DeviceMonitorPassRunsNoConsoleCommand) {
  service.status.state = HostedNetworkState::Active;
  service.PeerJoins(kPhone);
  service.PeerJoins(kLaptop);
  neighbours.neighbours = {{kPhone, "192.168.137.45"}};
  // A settings store over the fixture's files, which the monitor pass takes.
  storage::SettingsStore settings{files, std::string(kData) + "/settings.ini", text::CodePage::Cp1251};
  devices::DeviceMonitor monitor{engine};
  monitor.RefreshHostedPrefix();
  EXPECT_EQ(monitor.HostedPrefix(), "192.168.137.");

  devices::PassOptions options;
  options.language = ui::Language::English;
  // One monitor pass: clients from the service's peers, addresses from the neighbour table.
  const devices::DevicePass pass = monitor.Pass(settings, options);

  ASSERT_TRUE(pass.answered);
  ASSERT_EQ(pass.rows.size(), 2U);
  EXPECT_EQ(pass.rows[0].Mac, "00:1a:2b:3c:4d:5e");
  EXPECT_EQ(pass.rows[0].Address, "192.168.137.45");
  EXPECT_EQ(pass.rows[1].Mac, "a4:5e:60:11:22:33");
  // The laptop has no neighbour entry, so its row shows the English waiting text in place of an
  // address.
  EXPECT_EQ(pass.rows[1].Address, ui::shown::devices::kWaitingForAddress.Pick(ui::Language::English));
  EXPECT_EQ(monitor.ClientCount(), 2);
  EXPECT_TRUE(runner.runs().empty());
}

TEST_F(WlanHostedNetworkTest, NotificationsReachTheCallback) {
  std::vector<platform::HostedNetworkNotification> heard;
  // The callback collects each notification the service sends once start-up has subscribed.
  engine.SetChangeCallback([&heard](const platform::HostedNetworkNotification& news) { heard.push_back(news); });
  engine.StartUp(/*checkName=*/true);
  // Start-up keeps the subscription's answer; here it succeeded.
  ASSERT_TRUE(engine.Subscription().has_value());
  EXPECT_TRUE(engine.Subscription()->Succeeded());

  const platform::HostedNetworkStateChange started{HostedNetworkState::Idle, HostedNetworkState::Active,
                                                   HostedNetworkReason::UserAction};
  service.Notify(started);
  service.PeerJoins(kPhone);
  service.PeerLeaves(kPhone, HostedNetworkReason::PeerTimeout);

  // State change, peer join and peer leave arrive in the order sent, each as its own variant.
  ASSERT_EQ(heard.size(), 3U);
  const auto* state = std::get_if<platform::HostedNetworkStateChange>(&heard[0]);
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->after, HostedNetworkState::Active);
  const auto* joined = std::get_if<platform::HostedNetworkPeerChange>(&heard[1]);
  ASSERT_NE(joined, nullptr);
  EXPECT_EQ(joined->peer, kPhone);
  EXPECT_TRUE(joined->joined);
  const auto* left = std::get_if<platform::HostedNetworkPeerChange>(&heard[2]);
  ASSERT_NE(left, nullptr);
  EXPECT_FALSE(left->joined);
  EXPECT_EQ(left->reason, HostedNetworkReason::PeerTimeout);

  // A later start-up does not subscribe again; the engine's own state is not touched by the news.
  TakeCalls();
  // Without a name check and with the subscription standing, the status read is the sole call.
  engine.StartUp(/*checkName=*/false);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"status"}));
}

TEST_F(WlanHostedNetworkTest, RefusedSubscriptionIsKeptAndTriedAgain) {
  service.subscribeAnswer = {WlanCallEnd::Refused, 1062};
  engine.StartUp(/*checkName=*/true);
  ASSERT_TRUE(engine.Subscription().has_value());
  // The refused answer is kept with its error, and the fake holds no subscription.
  EXPECT_EQ(engine.Subscription()->end, WlanCallEnd::Refused);
  EXPECT_EQ(engine.Subscription()->error, 1062U);
  EXPECT_FALSE(service.Subscribed());

  service.subscribeAnswer = {WlanCallEnd::Succeeded, 0};
  // The next start-up tries again and this time subscribes.
  engine.StartUp(/*checkName=*/true);
  EXPECT_TRUE(service.Subscribed());
}

TEST_F(WlanHostedNetworkTest, NewsAfterTheEngineIsGoneCallsNothing) {
  int heard = 0;
  {
    // An engine that lives only in this block, over the same fake service.
    WlanHostedNetwork shortLived{service, neighbours, hostedNetwork, internet};
    shortLived.SetChangeCallback([&heard](const platform::HostedNetworkNotification&) { ++heard; });
    shortLived.StartUp(/*checkName=*/true);
    service.PeerJoins(kPhone);
    ASSERT_EQ(heard, 1);
  }
  // After that engine is destroyed, the service's news reaches no callback, so the count stays 1.
  service.PeerJoins(kLaptop);
  EXPECT_EQ(heard, 1);
}

TEST_F(WlanHostedNetworkTest, StopRefusalIsKeptButANetworkNotRunningIsNone) {
  // Not running, so the system's refusal is neither returned nor kept.
  EXPECT_EQ(engine.Stop(), std::nullopt);  // idle: the system says stop-before-start
  EXPECT_EQ(engine.StopRefusal(), std::nullopt);

  // A real refusal: Stop still returns nothing, but StopRefusal holds its kind, reason and error.
  service.nextForceStop = Forced{{WlanCallEnd::Refused, 5}, HostedNetworkReason::Unspecified};
  EXPECT_EQ(engine.Stop(), std::nullopt);
  EXPECT_EQ(engine.StopRefusal(), (WlanRefusal{WlanRefusalKind::Refused, HostedNetworkReason::Unspecified, 5}));
}

TEST_F(WlanHostedNetworkTest, AdapterListGoesThroughTheConsole) {
  // The adapter list comes from the console engine: console commands ran and the service got no
  // call.
  EXPECT_EQ(engine.Adapters().names, hostedNetwork.Adapters().names);
  EXPECT_FALSE(runner.runs().empty());
  EXPECT_TRUE(TakeCalls().empty());
}

// Six colon-separated pairs of hex digits in either case are read; dashes, five pairs, a trailing
// colon, a non-hex digit or empty text give nothing.
TEST(MacText, ReadsTheProgramsFormOnly) {
  const std::pair<std::string_view, std::optional<MacAddress>> cases[] = {
      {"00:1a:2b:3c:4d:5e", kPhone},
      {"00:1A:2B:3C:4D:5E", kPhone},
      {"00-1a-2b-3c-4d-5e", std::nullopt},
      {"00:1a:2b:3c:4d", std::nullopt},
      {"00:1a:2b:3c:4d:5e:", std::nullopt},
      {"00:1a:2b:3c:4d:5g", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, mac] : cases) EXPECT_EQ(MacAddressOfText(text), mac) << text;
}

}  // namespace
}  // namespace qlx::network
