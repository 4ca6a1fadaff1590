#pragma once
// The hosted network for native tests: a network that behaves as the system's does (a forced start
// makes it active, a stop idle, disallowing it unavailable, saving the settings drops it to idle),
// with answers a test can force and a record of the calls. By default the API answers and the
// network is idle on its own adapter, with no peers and no secondary key.
//
// Notifications come only when the test sends them (Notify, PeerJoins, PeerLeaves), on the test's own
// thread, where the system would use one of its own.
#include <optional>
#include <string>
#include <vector>

#include "platform/wlan_hosted_network_service.h"

namespace qlx::testing {

// The fake network's adapter, which FakeIpNeighbours knows too.
inline constexpr const char* kFakeHostedAdapterGuid = "{5E1C0A3D-7B42-4F19-9C6E-2A8D4B0F1E37}";

class FakeWlanHostedNetworkService final : public platform::WlanHostedNetworkService {
 public:
  platform::HostedNetworkAvailability Availability() override;
  platform::HostedNetworkStatusReading Status() override;
  platform::HostedNetworkConnectionSettingsReading ConnectionSettings() override;
  platform::SecondaryKeyReading SecondaryKey() override;
  platform::HostedNetworkOperation InitSettings() override;
  platform::HostedNetworkOperation SetConnectionSettings(
      const platform::HostedNetworkConnectionSettings& wanted) override;
  platform::HostedNetworkOperation SetSecondaryKey(std::string_view passphrase) override;
  platform::HostedNetworkOperation SetEnabled(bool allowed) override;
  platform::HostedNetworkOperation ForceStart() override;
  platform::HostedNetworkOperation ForceStop() override;
  platform::WlanCall Subscribe(platform::HostedNetworkListener listener) override;

  // Sends a notification to the listener, if one subscribed.
  void Notify(const platform::HostedNetworkNotification& notification);
  // A peer authenticates (or leaves): the status's peer list changes and the listener hears of it.
  void PeerJoins(const platform::MacAddress& peer);
  void PeerLeaves(const platform::MacAddress& peer,
                  platform::HostedNetworkReason reason = platform::HostedNetworkReason::PeerDeparted);
  bool Subscribed() const { return static_cast<bool>(listener_); }

  // The system: how every call ends before it reaches the network (LibraryMissing, FunctionMissing,
  // OpenRefused, or Refused as Wine's QueryStatus does with 120); Succeeded lets them through.
  platform::WlanCall reach{platform::WlanCallEnd::Succeeded, 0};
  std::vector<std::string> missingFunctions;
  // The network.
  platform::HostedNetworkStatus status{platform::HostedNetworkState::Idle, kFakeHostedAdapterGuid,
                                       {{0x02, 0x1A, 0x3B, 0x4C, 0x5D, 0x6E}},
                                       {}};
  platform::HostedNetworkConnectionSettings settings{"DESKTOP-7Q2_Network", 100};
  std::optional<std::string> passphrase;  // the secondary key; nothing: none set
  // Forced answers, each for the next such operation only; a forced answer changes nothing.
  struct Forced {
    platform::WlanCall call;
    platform::HostedNetworkReason reason = platform::HostedNetworkReason::Unspecified;
  };
  std::optional<Forced> nextInitSettings;
  std::optional<Forced> nextSetConnectionSettings;
  std::optional<Forced> nextSetSecondaryKey;
  std::optional<Forced> nextSetEnabled;
  std::optional<Forced> nextForceStart;
  std::optional<Forced> nextForceStop;
  platform::WlanCall subscribeAnswer{platform::WlanCallEnd::Succeeded, 0};
  // Every call made, by name ("availability", "status", "settings", "key", "init", "set settings",
  // "set key", "allow", "disallow", "force start", "force stop", "subscribe").
  std::vector<std::string> calls;

 private:
  // The answer of an operation: the system's reach, then a forced answer; nothing when it goes through.
  std::optional<platform::HostedNetworkOperation> Blocked(std::optional<Forced>& forced);

  platform::HostedNetworkListener listener_;
};

}  // namespace qlx::testing
