#pragma once
// The hosted network as the WLAN API sees it: the rules of the simulated wlanapi.dll, kept apart from
// the DLL's binary layouts so that they work on the same HostState as netsh and can be tested
// natively. Errors are Win32 error codes, reasons WLAN_HOSTED_NETWORK_REASON numbers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host_state.h"

namespace qlx::hostsim::wlan {

inline constexpr std::uint32_t kErrorSuccess = 0;
inline constexpr std::uint32_t kErrorAccessDenied = 5;
inline constexpr std::uint32_t kErrorNotSupported = 50;
inline constexpr std::uint32_t kErrorInvalidParameter = 87;
inline constexpr std::uint32_t kErrorServiceNotActive = 1062;
inline constexpr std::uint32_t kErrorBadConfiguration = 1610;
inline constexpr std::uint32_t kErrorInvalidState = 5023;

// The WLAN_HOSTED_NETWORK_REASON values the simulated service gives.
enum class Reason : std::uint32_t {
  Success = 0,
  Unspecified = 1,
  BadParameters = 2,
  ElevationRequired = 5,
  StopBeforeStart = 10,
  InterfaceAvailable = 11,
  InterfaceUnavailable = 12,
  PeerArrived = 20,
  PeerDeparted = 21,
  ServiceUnavailable = 24,
};

// WLAN_HOSTED_NETWORK_STATE.
enum class NetworkState : std::uint32_t { Unavailable = 0, Idle = 1, Active = 2 };

// A call's Win32 error and reason number (a forced answer may give any number, hence no Reason).
struct Answer {
  std::uint32_t error = kErrorSuccess;
  std::uint32_t reason = 0;

  bool operator==(const Answer&) const = default;
};

// Unavailable exactly when netsh prints "Not available", active when it prints "Started".
NetworkState StateOf(const HostState& state);

// The associated (authenticated) clients' addresses, lower-case with colons, while active: the ones
// netsh lists.
std::vector<std::string> Peers(const HostState& state);

// ForceStart (`elevated` true: refused without rights, as netsh start is) or StartUsing. Refused
// while unavailable, with the reason that tells why; starting an active network changes nothing.
Answer Start(HostState& state, std::int64_t nowMs, bool elevated);

// ForceStop or StopUsing: refused without rights (as netsh stop is) and when the network is not active.
Answer Stop(HostState& state, bool elevated);

// SetProperty(connection_settings): the name as its bytes (1 to 32). Saving stops an active network.
Answer SetConnectionSettings(HostState& state, std::string_view ssid);

// SetProperty(enable): TRUE allows the network as `netsh wlan set hostednetwork mode=allow` does;
// FALSE disallows it, which the simulated host keeps as "never configured" (name and key forgotten).
Answer SetEnabled(HostState& state, bool enabled);

// SetSecondaryKey: a passphrase of 8 to 63 printable ASCII characters given with its NUL (length 9
// to 64), 32 raw bytes (kept as 64 hexadecimal digits, as netsh shows a binary key), or no key
// (length 0, no data) to remove it.
Answer SetSecondaryKey(HostState& state, const unsigned char* data, std::uint32_t length, bool passphrase);

// InitSettings: stores a name and allows the network when nothing is stored; otherwise nothing changes.
Answer InitSettings(HostState& state);

// RefreshSecuritySettings: a new primary key, which drops an active network to idle.
Answer RefreshSecuritySettings(HostState& state);

// The forced answer for the operation's next call, used up here; nullopt when none is set.
std::optional<Answer> TakeForcedAnswer(HostState& state, WlanOperation operation);

// The name stored by InitSettings when there is none: a name derived from the host's.
inline constexpr char kInitialSsid[] = "QLX-Host";

}  // namespace qlx::hostsim::wlan
