// The access point on Windows' Mobile hotspot: each answer of the tethering API to the outcome the
// windows draw, the state left as it was by every refusal, Windows' switch-off held off only while
// this program runs the hotspot, and the clients in the hosted network's form.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hostednet/console.h"
#include "network/hosted_network.h"
#include "network/tethering/mobile_hotspot.h"
#include "support/app_harness.h"
#include "console_engine_fixture.h"
#include "support/fake_tethering_service.h"

namespace qlx::network {
namespace {

using platform::HotspotState;
using platform::TetheringCallEnd;

// Fixture over ConsoleEngineTest that puts a fake tethering service beside the simulated console
// and builds a MobileHotspot over the fake, the fixture's hosted network and its Internet probe.
class MobileHotspotTest : public testing::ConsoleEngineTest {
 protected:
  // Every test starts with the tethering API present and a hotspot name carrying the program's
  // prefix.
  MobileHotspotTest() {
    tethering.present = true;
    tethering.settings = {"QLX-Workshop", "k3y-for-guests"};
    host.supported = false;  // a driver without a hosted network: why this engine runs
  }

  // The calls the hotspot made since the last look.
  std::vector<std::string> TakeCalls() { return std::exchange(tethering.calls, {}); }

  // Declared before hotspot because members are built in declaration order and hotspot's
  // initializer takes this fake.
  testing::FakeTetheringService tethering;
  MobileHotspot hotspot{tethering, hostedNetwork, internet};
};

TEST_F(MobileHotspotTest, StartTurnsTheHotspotOnAndHoldsOffWindowsSwitchOff) {
  // checkName true makes the start-up look at the hotspot's name; the fixture's "QLX-Workshop"
  // counts as configured.
  hotspot.StartUp(/*checkName=*/true);
  EXPECT_TRUE(hotspot.IsConfigured());
  // Discards the start-up calls so the next check sees only the start's.
  TakeCalls();
  EXPECT_EQ(hotspot.Start(), StartResult(StartOutcome::Started));
  EXPECT_EQ(hotspot.IsRunning(), true);
  EXPECT_EQ(tethering.state, HotspotState::On);
  // A start reads the state, starts the hotspot, asks for Windows' no-clients switch-off and turns
  // it off, in that order.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"read", "start", "timeout?", "timeout off"}));
  EXPECT_EQ(tethering.noClientsTimeout, false);

  // A second start only says it runs.
  EXPECT_EQ(hotspot.Start(), StartResult(StartOutcome::AlreadyRunning));
  // With the hotspot already on, a start only reads the state and calls nothing else.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"read"}));

  // The stop gives the user's setting back.
  EXPECT_EQ(hotspot.Stop(), std::nullopt);
  EXPECT_EQ(tethering.state, HotspotState::Off);
  // The stop sets the switch-off back to true, the value the user had before the start.
  EXPECT_EQ(tethering.noClientsTimeout, true);
  EXPECT_FALSE(hotspot.Evaluate().running);
}

TEST_F(MobileHotspotTest, EveryRefusalSaysWhyAndLeavesTheHotspotOff) {
  struct Case {
    const char* what;
    bool present = true;
    bool internetProfile = true;
    std::uint32_t capability = 0;
    std::optional<TetheringCallEnd> end;
    std::optional<std::uint32_t> status;
    StartResult expected;
  };
  // Each capability or status code is paired with the refusal the hotspot must report; codes not
  // given their own refusal map to DisabledUnknownCause or Failed.
  const Case cases[] = {
      {"no tethering API", false, true, 0, {}, {}, StartOutcome::DriverUnsupported},
      {"no Internet connection", true, false, 0, {}, {}, HotspotRefusal::NoInternetConnection},
      {"group policy", true, true, 1, {}, {}, HotspotRefusal::DisabledByGroupPolicy},
      {"hardware", true, true, 2, {}, {}, HotspotRefusal::DisabledByHardware},
      {"edition", true, true, 4, {}, {}, HotspotRefusal::DisabledByEdition},
      {"operator", true, true, 3, {}, {}, HotspotRefusal::DisabledUnknownCause},
      {"unknown cause", true, true, 6, {}, {}, HotspotRefusal::DisabledUnknownCause},
      {"Wi-Fi off", true, true, 0, {}, 3u, HotspotRefusal::WiFiOff},
      {"entitlement timed out", true, true, 0, {}, 4u, HotspotRefusal::EntitlementCheckTimedOut},
      {"entitlement failed", true, true, 0, {}, 5u, HotspotRefusal::EntitlementCheckFailed},
      {"operation in progress", true, true, 0, {}, 6u, HotspotRefusal::OperationInProgress},
      {"limited connectivity", true, true, 0, {}, 8u, HotspotRefusal::LimitedInternet},
      {"unknown status", true, true, 0, {}, 1u, HotspotRefusal::Failed},
      {"past its bound", true, true, 0, TetheringCallEnd::TimedOut, {}, HotspotRefusal::TimedOut},
      {"any other error", true, true, 0, TetheringCallEnd::Failed, {}, HotspotRefusal::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new fake and MobileHotspot per case keep one refusal's state from reaching the next.
    testing::FakeTetheringService fake;
    fake.present = c.present;
    fake.internetProfile = c.internetProfile;
    fake.capability = c.capability;
    // nextStart holds how the next start call ends and, where given, the status it returns.
    fake.nextStart = {c.end, c.status};
    MobileHotspot refused(fake, hostedNetwork, internet);
    refused.StartUp(/*checkName=*/false);
    EXPECT_EQ(refused.Start(), c.expected);
    EXPECT_EQ(fake.state, HotspotState::Off);
    EXPECT_EQ(refused.IsRunning(), false);
    // In no refusal did the start turn the switch-off off.
    EXPECT_EQ(fake.noClientsTimeout, true) << "Windows' switch-off left as the user had it";
  }
}

TEST_F(MobileHotspotTest, WindowsSwitchOffIsTouchedOnlyWhereTheUserHasItOn) {
  struct Case {
    const char* what;
    std::optional<bool> userSetting;
    std::vector<std::string> calls;  // the switch's calls of a start and a stop
  };
  // A nullopt setting stands for a system without the switch, where the hotspot only asks and
  // changes nothing.
  const Case cases[] = {
      {"on: off while running, on again after", true, {"timeout?", "timeout off", "timeout on"}},
      {"already off: left alone", false, {"timeout?"}},
      {"a system without the switch", std::nullopt, {"timeout?"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::FakeTetheringService fake;
    fake.present = true;
    fake.noClientsTimeout = c.userSetting;
    MobileHotspot started(fake, hostedNetwork, internet);
    started.StartUp(/*checkName=*/false);
    ASSERT_EQ(started.Start(), StartResult(StartOutcome::Started));
    ASSERT_EQ(started.Stop(), std::nullopt);
    std::vector<std::string> switchCalls;
    // Only the switch's calls are kept; the read and start calls are filtered out by their prefix.
    for (const std::string& call : fake.calls) {
      if (call.starts_with("timeout")) switchCalls.push_back(call);
    }
    EXPECT_EQ(switchCalls, c.calls);
    // After a start and a stop the switch holds the same value it had before, in all three cases.
    EXPECT_EQ(fake.noClientsTimeout, c.userSetting);
  }
}

TEST_F(MobileHotspotTest, AHotspotSwitchedOffFromOutsideIsSeenAtTheNextEvaluation) {
  hotspot.StartUp(/*checkName=*/false);
  ASSERT_EQ(hotspot.Start(), StartResult(StartOutcome::Started));
  // The fake is changed behind the hotspot's back, as an outside switch-off would.
  tethering.state = HotspotState::Off;  // Windows' settings, or its own switch-off
  EXPECT_FALSE(hotspot.Evaluate().running);
  EXPECT_EQ(hotspot.IsRunning(), false);
  // Evaluate finding the hotspot off restores the switch-off the way a Stop would.
  EXPECT_EQ(tethering.noClientsTimeout, true) << "the user's setting comes back with the hotspot gone";

  // Between on and off the hotspot keeps what it was last seen as.
  tethering.state = HotspotState::InTransition;
  // The test expects running to stay false through the transition, as the hotspot was last seen
  // off.
  EXPECT_FALSE(hotspot.Evaluate().running);
}

TEST_F(MobileHotspotTest, AHotspotAlreadyOnAtStartUpShowsAsRunningWithItsClients) {
  tethering.state = HotspotState::On;
  // A name without the program's prefix, so start-up finds no configuration of its own.
  tethering.settings.ssid = "DESKTOP-7Q2 4711";  // switched on from Windows' settings
  tethering.clients = {{"AA-BB-CC-00-11-22", {"phone"}}, {"de:ad:be:ef:00:01", {}}};
  const NetworkStatus status = hotspot.StartUp(/*checkName=*/true);
  EXPECT_TRUE(status.running);
  EXPECT_EQ(hotspot.GetConfiguration(), Configuration::NotConfigured) << "no name of this program's yet";
  EXPECT_EQ(hotspot.ReadProfile(), std::nullopt) << "the settings dialog starts empty";
  // Both addresses come back with colons in lower case, in the order the fake listed them.
  EXPECT_EQ(hotspot.ClientMacs(), (std::vector<std::string>{"aa:bb:cc:00:11:22", "de:ad:be:ef:00:01"}));
  // It can be stopped all the same; only a start waits for a name.
  EXPECT_EQ(hotspot.Stop(), std::nullopt);
  // After the stop, Start refuses with NotConfigured and leaves the hotspot off.
  EXPECT_EQ(hotspot.Start(), StartResult(StartOutcome::NotConfigured));
  EXPECT_EQ(tethering.state, HotspotState::Off);
}

TEST_F(MobileHotspotTest, ClientListsTheDeviceMonitorCanTrust) {
  hotspot.StartUp(/*checkName=*/false);
  tethering.clients = {{"00:1A:2B:3C:4D:5E", {}}};
  // While the hotspot is off, the fake's clients are ignored: an empty list, not nullopt.
  EXPECT_EQ(hotspot.ClientMacs(), std::vector<std::string>{}) << "an off hotspot has no clients";
  tethering.state = HotspotState::On;
  EXPECT_EQ(hotspot.ClientMacs(), std::vector<std::string>{"00:1a:2b:3c:4d:5e"});
  // One address that is no hardware address makes the whole answer unusable.
  tethering.clients.push_back({"not-an-address", {}});
  // The whole answer becomes nullopt rather than a list without the bad entry, so a caller can
  // tell an unusable answer from an empty one.
  EXPECT_EQ(hotspot.ClientMacs(), std::nullopt);
  tethering.internetProfile = false;
  // Without an Internet profile the client list is unusable too, even with the hotspot on.
  EXPECT_EQ(hotspot.ClientMacs(), std::nullopt);
}

TEST(MacForms, HostedNetworkFormOfWhatTheSystemGives) {
  // Only six two-digit hex groups joined all by dashes or all by colons are accepted; each
  // accepted form comes back lower case with colons.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"AA-BB-CC-DD-EE-FF", "aa:bb:cc:dd:ee:ff"},
      {"aa:bb:cc:dd:ee:ff", "aa:bb:cc:dd:ee:ff"},
      {"aa:bb-cc:dd:ee:ff", std::nullopt},  // mixed separators
      {"aa:bb:cc:dd:ee:fg", std::nullopt},
      {"aabbccddeeff", std::nullopt},
      {"aa:bb:cc:dd:ee:ff:00", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [given, expected] : cases) EXPECT_EQ(HostedNetworkFormOfMac(given), expected) << given;
}

TEST_F(MobileHotspotTest, ConfigureGivesTheNameThePrefixAndNeverKeepsTheKey) {
  hotspot.StartUp(/*checkName=*/true);
  // Configure adds the "QLX-" prefix to the name and hands the key to the system unchanged.
  EXPECT_EQ(hotspot.Configure("Garden", "s3cret-key"), ConfigureResult(ConfigureOutcome::Configured));
  EXPECT_EQ(tethering.settings.ssid, "QLX-Garden");
  EXPECT_EQ(tethering.settings.passphrase, "s3cret-key");
  // ReadProfile reads back from the hotspot's settings, giving the name without its prefix and the
  // key.
  const std::optional<NetworkProfile> profile = hotspot.ReadProfile();
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->name, "Garden");
  EXPECT_EQ(profile->key, "s3cret-key");
  // No Settings.ini appears in the data directory, so the key is held only by the system's hotspot
  // settings.
  EXPECT_EQ(files.Content(std::string(kData) + "/Settings.ini"), std::nullopt);

  // A refusal leaves the hotspot's name as it was.
  tethering.nextConfigure = {TetheringCallEnd::TimedOut, {}};
  EXPECT_EQ(hotspot.Configure("Other", "another-key"), ConfigureResult(HotspotRefusal::TimedOut));
  // A missing Internet profile refuses Configure before the system is asked.
  tethering.internetProfile = false;
  EXPECT_EQ(hotspot.Configure("Other", "another-key"), ConfigureResult(HotspotRefusal::NoInternetConnection));
  // Neither refusal changed the name given by the successful Configure above.
  EXPECT_EQ(tethering.settings.ssid, "QLX-Garden");
}

TEST_F(MobileHotspotTest, AFirstStartAsksForANameUntilTheHotspotHasOneOfTheProgramS) {
  tethering.settings.ssid = "DESKTOP-7Q2 4711";
  hotspot.StartUp(/*checkName=*/true);
  EXPECT_EQ(hotspot.GetConfiguration(), Configuration::NotConfigured);
  // With no name of the program's, Start refuses as NotConfigured and leaves the hotspot off.
  EXPECT_EQ(hotspot.Start(), StartResult(StartOutcome::NotConfigured));
  EXPECT_EQ(tethering.state, HotspotState::Off);
  // Configure gives the hotspot a prefixed name, after which the same hotspot starts.
  ASSERT_EQ(hotspot.Configure("Name", "12345678"), ConfigureResult(ConfigureOutcome::Configured));
  EXPECT_EQ(hotspot.Start(), StartResult(StartOutcome::Started));

  // A later run trusts the name the program gave.
  MobileHotspot later(tethering, hostedNetwork, internet);
  tethering.settings.ssid = "renamed in Windows";
  // checkName false skips the name check, so the name changed in Windows does not undo the
  // configured state.
  later.StartUp(/*checkName=*/false);
  EXPECT_TRUE(later.IsConfigured());
}

}  // namespace
}  // namespace qlx::network
