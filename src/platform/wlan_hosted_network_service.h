#pragma once
// Windows' hosted network (the soft access point of the WLAN service) as the WLAN API offers it:
// whether the API answers at all, the network's status with its authenticated peers, its name and
// peer limit, the secondary key, the operations that start and stop it, and notifications of its
// changes. Every call answers with the system's own values (a Win32 error, the hosted network's reason
// code) or says why it never reached the system; what that means to the user is decided above this
// layer. The calls are synchronous and return quickly: the WLAN service answers them itself.
//
// The secondary key passes through memory only, never through a file or a command line.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/mac_address.h"

namespace qlx::platform {

// How one call ended.
enum class WlanCallEnd {
  Succeeded,         // the system ran the call and reported success
  Refused,           // the system ran the call and returned the Win32 error in `error`
  LibraryMissing,    // the system folder has no WLAN library (a PC without the WLAN service)
  FunctionMissing,   // the library lacks the function (Wine's lacks most), so it was not called
  OpenRefused,       // WlanOpenHandle returned the Win32 error in `error`; nothing else was called
  InvalidValue,      // the value cannot be given to the system at all (see FitsSsid, IsPassphrase)
  UnreadableAnswer,  // the system reported success with no data, or less than its structure holds
};

struct WlanCall {
  WlanCallEnd end = WlanCallEnd::LibraryMissing;
  std::uint32_t error = 0;  // the Win32 error of Refused and OpenRefused; 0 for every other end

  bool Succeeded() const { return end == WlanCallEnd::Succeeded; }
};

// WLAN_HOSTED_NETWORK_REASON: why the system did what it did, with the system's numbers. A number that
// a later Windows may add stays that number; HostedNetworkReasonName says whether it is known.
enum class HostedNetworkReason : std::uint32_t {
  Success = 0,
  Unspecified = 1,
  BadParameters = 2,
  ServiceShuttingDown = 3,
  InsufficientResources = 4,
  ElevationRequired = 5,
  ReadOnly = 6,
  PersistenceFailed = 7,
  CryptError = 8,
  Impersonation = 9,
  StopBeforeStart = 10,
  InterfaceAvailable = 11,
  InterfaceUnavailable = 12,
  MiniportStopped = 13,
  MiniportStarted = 14,
  IncompatibleConnectionStarted = 15,
  IncompatibleConnectionStopped = 16,
  UserAction = 17,
  ClientAbort = 18,
  ApStartFailed = 19,
  PeerArrived = 20,
  PeerDeparted = 21,
  PeerTimeout = 22,
  GpDenied = 23,
  ServiceUnavailable = 24,
  DeviceChange = 25,
  PropertiesChange = 26,
  VirtualStationBlockingUse = 27,
  ServiceAvailableOnVirtualStation = 28,
};

// The reason's name for the trace, the system's own without its prefix ("peer_arrived"); "unknown"
// for a number this program does not know.
inline std::string_view HostedNetworkReasonName(HostedNetworkReason reason) {
  static constexpr std::array<std::string_view, 29> kNames{
      "success", "unspecified", "bad_parameters", "service_shutting_down", "insufficient_resources",
      "elevation_required", "read_only", "persistence_failed", "crypt_error", "impersonation",
      "stop_before_start", "interface_available", "interface_unavailable", "miniport_stopped",
      "miniport_started", "incompatible_connection_started", "incompatible_connection_stopped",
      "user_action", "client_abort", "ap_start_failed", "peer_arrived", "peer_departed", "peer_timeout",
      "gp_denied", "service_unavailable", "device_change", "properties_change",
      "virtual_station_blocking_use", "service_available_on_virtual_station"};
  const auto number = static_cast<std::uint32_t>(reason);
  return number < kNames.size() ? kNames[number] : std::string_view("unknown");
}

enum class HostedNetworkState { Unavailable, Idle, Active };

// The API answers when a handle opens and a status query succeeds. Otherwise `call` says why not:
// no library, a function needed for the query missing, the open refused or the query refused (Wine's
// stub answers ERROR_CALL_NOT_IMPLEMENTED, 120).
struct HostedNetworkAvailability {
  WlanCall call;
  // Every hosted network function the library lacks, by its exported name; such a function is never
  // called, and the operation that needs it ends in FunctionMissing.
  std::vector<std::string> missingFunctions;

  bool Available() const { return call.Succeeded(); }
};

struct HostedNetworkStatus {
  HostedNetworkState state = HostedNetworkState::Unavailable;
  // The hosted network's own adapter, braced and uppercase (the form of IP Helper's adapter names);
  // empty while the network is unavailable.
  std::string adapterGuid;
  MacAddress bssid;  // all zero while the network is unavailable
  // The authenticated peers; empty unless the network is active.
  std::vector<MacAddress> peers;
};

struct HostedNetworkStatusReading {
  WlanCall call;
  HostedNetworkStatus status;
};

struct HostedNetworkConnectionSettings {
  std::string ssid;  // the name's bytes as the network sends them: 1 to 32
  std::uint32_t maxPeers = 0;
};

struct HostedNetworkConnectionSettingsReading {
  WlanCall call;
  HostedNetworkConnectionSettings settings;
};

enum class SecondaryKeyForm { None, Passphrase, RawKey };

struct SecondaryKeyReading {
  WlanCall call;
  HostedNetworkReason reason = HostedNetworkReason::Success;
  SecondaryKeyForm form = SecondaryKeyForm::None;
  std::string passphrase;  // the passphrase when `form` is Passphrase; a raw key is not handed out
  bool persistent = false;
};

// An operation: the call and the hosted network's reason for its outcome.
struct HostedNetworkOperation {
  WlanCall call;
  HostedNetworkReason reason = HostedNetworkReason::Success;
};

struct HostedNetworkStateChange {
  HostedNetworkState before = HostedNetworkState::Unavailable;
  HostedNetworkState after = HostedNetworkState::Unavailable;
  HostedNetworkReason reason = HostedNetworkReason::Success;
};

struct HostedNetworkPeerChange {
  MacAddress peer;
  bool joined = false;  // true: the peer is now authenticated; false: it left or timed out
  HostedNetworkReason reason = HostedNetworkReason::Success;
};

using HostedNetworkNotification = std::variant<HostedNetworkStateChange, HostedNetworkPeerChange>;
using HostedNetworkListener = std::function<void(const HostedNetworkNotification&)>;

// What the system takes as a network name: 1 to 32 bytes.
inline bool FitsSsid(std::string_view ssid) { return !ssid.empty() && ssid.size() <= 32; }

// What the system takes as a passphrase: 8 to 63 printable ASCII characters.
inline bool IsPassphrase(std::string_view passphrase) {
  if (passphrase.size() < 8 || passphrase.size() > 63) return false;
  for (const char c : passphrase) {
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

class WlanHostedNetworkService {
 public:
  virtual ~WlanHostedNetworkService() = default;

  virtual HostedNetworkAvailability Availability() = 0;
  virtual HostedNetworkStatusReading Status() = 0;
  virtual HostedNetworkConnectionSettingsReading ConnectionSettings() = 0;
  virtual SecondaryKeyReading SecondaryKey() = 0;

  // Stores a name, a random key and a peer limit where none are stored yet; changes nothing otherwise.
  // The hosted network's adapter first appears after it.
  virtual HostedNetworkOperation InitSettings() = 0;
  // Saving drops an active network to idle.
  virtual HostedNetworkOperation SetConnectionSettings(const HostedNetworkConnectionSettings& settings) = 0;
  // A persistent passphrase, kept for every later start; applies at once when the network runs.
  virtual HostedNetworkOperation SetSecondaryKey(std::string_view passphrase) = 0;
  // Allows or disallows the hosted network on this PC (needs administrator rights).
  virtual HostedNetworkOperation SetEnabled(bool allowed) = 0;
  // Starts and stops the network for the whole system rather than for this program's handle, so it
  // keeps running after the program exits, as a network started from the console does, and any
  // program may stop it. Starting needs administrator rights.
  virtual HostedNetworkOperation ForceStart() = 0;
  virtual HostedNetworkOperation ForceStop() = 0;

  // Sends the hosted network's state changes and its peers' arrivals and departures to `listener`,
  // replacing the listener given before. The listener runs on a thread of the system, not the
  // caller's: it must hand the notification to its own thread and return, and must neither call
  // Subscribe nor end the service (both wait for the system, which waits for the listener). The
  // service's end stops the notifications and waits for a listener still running.
  virtual WlanCall Subscribe(HostedNetworkListener listener) = 0;
};

}  // namespace qlx::platform
