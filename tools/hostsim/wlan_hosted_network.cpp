/*
 * Implements the hosted network's behaviour on HostState for the simulated WLAN API. StateOf
 * derives Unavailable, Idle or Active from availability and the started flag, and Peers lists
 * clients only while Active. Each operation returns an Answer: a default Answer for success, or a
 * Win32 error with a hosted-network reason. TakeForcedAnswer lets a caller consume a once-only
 * answer set by "hostsim wlan next" before doing the real work.
 */
#include "wlan_hosted_network.h"

#include <cstdio>

namespace qlx::hostsim::wlan {

namespace {

Answer Done() { return Answer{}; }

Answer Refused(std::uint32_t error, Reason reason) { return Answer{error, static_cast<std::uint32_t>(reason)}; }

// Why a start cannot happen, in the order netsh's checks would find it.
Answer WhyUnavailable(const HostState& state) {
  // The order matters: an unconfigured network reports a bad configuration even when it is also
  // unsupported.
  if (!state.configured) return Refused(kErrorBadConfiguration, Reason::Unspecified);
  if (!state.supported) return Refused(kErrorNotSupported, Reason::ServiceUnavailable);
  return Refused(kErrorInvalidState, Reason::InterfaceUnavailable);
}

}  // namespace

NetworkState StateOf(const HostState& state) {
  if (!HostedNetworkAvailable(state)) return NetworkState::Unavailable;
  return state.started ? NetworkState::Active : NetworkState::Idle;
}

std::vector<std::string> Peers(const HostState& state) {
  std::vector<std::string> peers;
  if (StateOf(state) != NetworkState::Active) return peers;
  for (const Client& client : state.clients) peers.push_back(client.mac);
  return peers;
}

Answer Start(HostState& state, std::int64_t nowMs, bool elevated) {
  // The rights check comes before availability, so an elevated caller without rights gets access
  // denied even on an unavailable network.
  if (elevated && !state.rights) return Refused(kErrorAccessDenied, Reason::ElevationRequired);
  if (!HostedNetworkAvailable(state)) return WhyUnavailable(state);
  // Starting an active network succeeds without touching startedAtMs, so its start time is kept.
  if (!state.started) {
    state.started = true;
    state.startedAtMs = nowMs;
  }
  return Done();
}

Answer Stop(HostState& state, bool elevated) {
  if (elevated && !state.rights) return Refused(kErrorAccessDenied, Reason::ElevationRequired);
  // Idle and Unavailable are both refused as stop before start.
  if (StateOf(state) != NetworkState::Active) return Refused(kErrorInvalidState, Reason::StopBeforeStart);
  StopHostedNetwork(state);
  return Done();
}

Answer SetConnectionSettings(HostState& state, std::string_view ssid) {
  // The SSID must be 1 to 32 bytes; a 33-byte name is refused and the stored SSID is left
  // unchanged.
  if (ssid.empty() || ssid.size() > 32) return Refused(kErrorInvalidParameter, Reason::BadParameters);
  state.ssid = std::string(ssid);
  // A new SSID stops the network, so it must be started again to use the name.
  StopHostedNetwork(state);
  return Done();
}

Answer SetEnabled(HostState& state, bool enabled) {
  if (!state.rights) return Refused(kErrorAccessDenied, Reason::ElevationRequired);
  if (enabled) {
    state.configured = true;
    if (state.ssid.empty()) state.ssid = kInitialSsid;
    return Done();
  }
  StopHostedNetwork(state);
  state.configured = false;
  state.ssid.clear();
  state.key.reset();
  return Done();
}

Answer SetSecondaryKey(HostState& state, const unsigned char* data, std::uint32_t length, bool passphrase) {
  // Null data with zero length clears the key; either one alone is a bad parameter.
  if (length == 0 && data == nullptr) {
    state.key.reset();
    return Done();
  }
  if (data == nullptr || length == 0) return Refused(kErrorInvalidParameter, Reason::BadParameters);
  if (passphrase) {
    // The length counts the closing NUL.
    if (length < 9 || length > 64 || data[length - 1] != 0) {
      return Refused(kErrorInvalidParameter, Reason::BadParameters);
    }
    std::string key;
    for (std::uint32_t i = 0; i + 1 < length; ++i) {
      // Only printable ASCII from space to tilde is allowed; one bad byte rejects the whole key
      // and leaves the stored one as it was.
      if (data[i] < 0x20 || data[i] > 0x7e) return Refused(kErrorInvalidParameter, Reason::BadParameters);
      key += static_cast<char>(data[i]);
    }
    state.key = key;
    return Done();
  }
  // A raw key must be exactly 32 bytes and is stored as 64 lower-case hex digits.
  if (length != 32) return Refused(kErrorInvalidParameter, Reason::BadParameters);
  std::string hex;
  for (std::uint32_t i = 0; i < length; ++i) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", data[i]);
    hex += pair;
  }
  state.key = hex;
  return Done();
}

Answer InitSettings(HostState& state) {
  if (!state.configured) {
    state.configured = true;
    if (state.ssid.empty()) state.ssid = kInitialSsid;
  }
  return Done();
}

Answer RefreshSecuritySettings(HostState& state) {
  StopHostedNetwork(state);
  return Done();
}

// The answer is erased as it is taken, so it affects only one call.
std::optional<Answer> TakeForcedAnswer(HostState& state, WlanOperation operation) {
  auto it = state.wlan.next.find(operation);
  if (it == state.wlan.next.end()) return std::nullopt;
  const Answer answer{it->second.error, it->second.reason};
  state.wlan.next.erase(it);
  return answer;
}

}  // namespace qlx::hostsim::wlan
