/*
 * Simulates the hosted network. Each public call appends its name to `calls`, and `reach` stands
 * for the system, blocking reads and operations alike when it is not Succeeded. Operations go
 * through Blocked, which uses up their one-shot forced answer, and then apply the network's state
 * changes. The setters check their input first. Notifications reach the subscribed listener only
 * when the test calls Notify, PeerJoins or PeerLeaves.
 */
#include "support/fake_wlan_hosted_network_service.h"

#include <utility>

namespace qlx::testing {

using platform::HostedNetworkOperation;
using platform::HostedNetworkReason;
using platform::HostedNetworkState;
using platform::WlanCall;
using platform::WlanCallEnd;

namespace {

// This is the answer of every call that got through.
const WlanCall kSucceeded{WlanCallEnd::Succeeded, 0};
// A start while unavailable and a stop while not active fail; which Win32 error the system gives
// then is not documented, so the fake gives ERROR_INVALID_STATE with the reason that says why.
const WlanCall kInvalidState{WlanCallEnd::Refused, 5023};

}  // namespace

std::optional<HostedNetworkOperation> FakeWlanHostedNetworkService::Blocked(std::optional<Forced>& forced) {
  // The forced answer is cleared before `reach` is checked, so a blocked call still uses it up.
  const std::optional<Forced> now = std::exchange(forced, std::nullopt);
  // A blocked reach is returned with reason Success.
  if (!reach.Succeeded()) return HostedNetworkOperation{reach, HostedNetworkReason::Success};
  if (now) return HostedNetworkOperation{now->call, now->reason};
  return std::nullopt;
}

platform::HostedNetworkAvailability FakeWlanHostedNetworkService::Availability() {
  calls.push_back("availability");
  return {reach, missingFunctions};
}

platform::HostedNetworkStatusReading FakeWlanHostedNetworkService::Status() {
  calls.push_back("status");
  if (!reach.Succeeded()) return {reach, {}};
  return {kSucceeded, status};
}

platform::HostedNetworkConnectionSettingsReading FakeWlanHostedNetworkService::ConnectionSettings() {
  calls.push_back("settings");
  if (!reach.Succeeded()) return {reach, {}};
  return {kSucceeded, settings};
}

platform::SecondaryKeyReading FakeWlanHostedNetworkService::SecondaryKey() {
  calls.push_back("key");
  platform::SecondaryKeyReading reading;
  reading.call = reach;
  // With no passphrase, the reading carries only the call's end.
  if (!reach.Succeeded() || !passphrase) return reading;
  reading.form = platform::SecondaryKeyForm::Passphrase;
  reading.passphrase = *passphrase;
  reading.persistent = true;
  return reading;
}

HostedNetworkOperation FakeWlanHostedNetworkService::InitSettings() {
  calls.push_back("init");
  if (auto blocked = Blocked(nextInitSettings)) return *blocked;
  return {kSucceeded, HostedNetworkReason::Success};
}

HostedNetworkOperation FakeWlanHostedNetworkService::SetConnectionSettings(
    const platform::HostedNetworkConnectionSettings& wanted) {
  calls.push_back("set settings");
  // This check comes before Blocked, so an invalid name returns InvalidValue even when `reach`
  // fails, and it leaves the forced answer for the next call.
  if (!platform::FitsSsid(wanted.ssid)) return {{WlanCallEnd::InvalidValue, 0}, HostedNetworkReason::Success};
  if (auto blocked = Blocked(nextSetConnectionSettings)) return *blocked;
  settings = wanted;
  // Saving settings while the network is active drops it to idle and disconnects every peer; any
  // other state is kept.
  if (status.state == HostedNetworkState::Active) {
    status.state = HostedNetworkState::Idle;
    status.peers.clear();
  }
  return {kSucceeded, HostedNetworkReason::Success};
}

HostedNetworkOperation FakeWlanHostedNetworkService::SetSecondaryKey(std::string_view wanted) {
  calls.push_back("set key");
  if (!platform::IsPassphrase(wanted)) return {{WlanCallEnd::InvalidValue, 0}, HostedNetworkReason::Success};
  if (auto blocked = Blocked(nextSetSecondaryKey)) return *blocked;
  passphrase = std::string(wanted);
  return {kSucceeded, HostedNetworkReason::Success};
}

HostedNetworkOperation FakeWlanHostedNetworkService::SetEnabled(bool allowed) {
  calls.push_back(allowed ? "allow" : "disallow");
  if (auto blocked = Blocked(nextSetEnabled)) return *blocked;
  // Disallowing makes the network unavailable from any state. Allowing only lifts an unavailable
  // network to idle, so an active network stays active.
  if (!allowed) {
    status.state = HostedNetworkState::Unavailable;
    status.peers.clear();
  } else if (status.state == HostedNetworkState::Unavailable) {
    status.state = HostedNetworkState::Idle;
  }
  return {kSucceeded, HostedNetworkReason::Success};
}

HostedNetworkOperation FakeWlanHostedNetworkService::ForceStart() {
  calls.push_back("force start");
  if (auto blocked = Blocked(nextForceStart)) return *blocked;
  // Any state other than Unavailable becomes Active, including one that was already active.
  if (status.state == HostedNetworkState::Unavailable) {
    return {kInvalidState, HostedNetworkReason::InterfaceUnavailable};
  }
  status.state = HostedNetworkState::Active;
  return {kSucceeded, HostedNetworkReason::Success};
}

HostedNetworkOperation FakeWlanHostedNetworkService::ForceStop() {
  calls.push_back("force stop");
  if (auto blocked = Blocked(nextForceStop)) return *blocked;
  if (status.state != HostedNetworkState::Active) {
    return {kInvalidState, HostedNetworkReason::StopBeforeStart};
  }
  status.state = HostedNetworkState::Idle;
  status.peers.clear();
  return {kSucceeded, HostedNetworkReason::Success};
}

WlanCall FakeWlanHostedNetworkService::Subscribe(platform::HostedNetworkListener listener) {
  calls.push_back("subscribe");
  // A refused subscription keeps any earlier listener.
  if (!reach.Succeeded()) return reach;
  if (!subscribeAnswer.Succeeded()) return subscribeAnswer;
  listener_ = std::move(listener);
  return kSucceeded;
}

void FakeWlanHostedNetworkService::Notify(const platform::HostedNetworkNotification& notification) {
  // With no listener, the notification is dropped, while PeerJoins and PeerLeaves still change the
  // peer list.
  if (listener_) listener_(notification);
}

void FakeWlanHostedNetworkService::PeerJoins(const platform::MacAddress& peer) {
  status.peers.push_back(peer);
  Notify(platform::HostedNetworkPeerChange{peer, true, HostedNetworkReason::PeerArrived});
}

void FakeWlanHostedNetworkService::PeerLeaves(const platform::MacAddress& peer, HostedNetworkReason reason) {
  // Every copy of the peer is removed, and a peer that was not listed still produces the
  // notification.
  std::erase(status.peers, peer);
  Notify(platform::HostedNetworkPeerChange{peer, false, reason});
}

}  // namespace qlx::testing
