#pragma once
// Everything the simulated Windows host knows: what its console tools report and what they change.
// One value of this type is read from the state file, changed by one command and written back.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "text/code_page.h"

namespace qlx::hostsim {

enum class Language { Russian, English };

// The console code page a language's tools print in.
text::CodePage ConsolePage(Language language);

enum class AdapterKind {
  Ethernet,  // wired, "Ethernet adapter NAME:"
  Wireless,  // the physical Wi-Fi adapter the hosted network runs on
  Hosted,    // the virtual adapter of the hosted network; carries its address while it is started
  Tunnel,    // a tunnel pseudo-interface, always "media disconnected"
};

struct Adapter {
  AdapterKind kind = AdapterKind::Ethernet;
  std::string name;
  bool enabled = true;
  std::string ipv4;     // empty: no address (a wireless or tunnel adapter shows "media disconnected")
  std::string mask;     // subnet mask for ipv4
  std::string gateway;  // empty prints an empty gateway
  std::string ipv6;     // link-local IPv6 line, empty: no such line
  unsigned index = 0;   // interface number that arp prints in hexadecimal

  bool operator==(const Adapter&) const = default;
};

// A device in range of the access point. It is associated while the hosted network is started and
// gets its address `addressDelayMs` after it joined (when it was added, or when the network started,
// whichever is later), so that a client still waiting for an address can be seen.
struct Client {
  std::string mac;   // 17 characters, lowercase, colons
  std::string ipv4;  // empty: it never gets an address
  std::string name;  // host name, for reverse lookups
  std::int64_t addedAtMs = 0;
  std::int64_t addressDelayMs = 0;

  bool operator==(const Client&) const = default;
};

// An ARP entry besides the clients (multicast, gateway, other devices of another interface).
struct ArpEntry {
  std::string adapter;  // name of the adapter whose interface block lists it
  std::string ipv4;
  std::string mac;  // 17 characters, lowercase, dashes
  bool isStatic = true;

  bool operator==(const ArpEntry&) const = default;
};

enum class FaultKind {
  Hang,           // the command prints nothing and never ends
  Slow,           // the command ends `amount` milliseconds late
  Garbage,        // the command prints bytes that mean nothing
  StopAfterLine,  // the command prints only its first `amount` lines
};

struct Fault {
  std::string program;  // netsh, ipconfig, arp, shutdown, control
  FaultKind kind = FaultKind::Hang;
  std::int64_t amount = 0;
  int remainingRuns = -1;  // runs it still applies to; -1 for every run

  bool operator==(const Fault&) const = default;
};

// A command that acts outside the console (power off, control panel), recorded instead of done.
struct RecordedRun {
  std::int64_t atMs = 0;
  std::string program;
  std::vector<std::string> args;

  bool operator==(const RecordedRun&) const = default;
};

// Windows' Mobile hotspot (its tethering API), which the simulator's tethering DLL answers from. The
// enumerations carry the numbers Windows gives them, so that a value read through the API compares
// with Windows' documentation as it is.
enum class TetheringCapability : std::int32_t {
  Enabled = 0,
  DisabledByGroupPolicy = 1,
  DisabledByHardwareLimitation = 2,
  DisabledByOperator = 3,
  DisabledBySku = 4,
  DisabledByRequiredAppNotInstalled = 5,
  DisabledDueToUnknownCause = 6,
  DisabledBySystemCapability = 7,
};

// TetheringOperationalState without Unknown, which the simulated host never reports.
enum class HotspotState : std::int32_t { On = 1, Off = 2, InTransition = 3 };

// TetheringOperationStatus: what a finished start or stop reports.
enum class TetheringStatus : std::int32_t {
  Success = 0,
  Unknown = 1,
  MobileBroadbandDeviceOff = 2,
  WiFiDeviceOff = 3,
  EntitlementCheckTimeout = 4,
  EntitlementCheckFailure = 5,
  OperationInProgress = 6,
  BluetoothDeviceOff = 7,
  NetworkLimitedConnectivity = 8,
};

// The calls a test can make fail: creating the manager, and its three asynchronous operations.
enum class HotspotOperation { Create, Configure, Start, Stop };

// How the next call of an operation ends instead of the way the host's state would have it.
struct ForcedResult {
  enum class Kind {
    Status,   // completes with this TetheringStatus (start and stop only)
    HResult,  // fails: the call returns it (create), or the operation ends with AsyncStatus Error and it
    Hang,     // the operation never completes (not for create, which is not asynchronous)
  };
  Kind kind = Kind::HResult;
  std::uint32_t value = 0;  // the status or the HRESULT

  bool operator==(const ForcedResult&) const = default;
};

struct Hotspot {
  bool classesPresent = true;   // false models a Windows older than the tethering API
  bool internetProfile = true;  // a connection profile with Internet exists to share
  TetheringCapability capability = TetheringCapability::Enabled;
  HotspotState state = HotspotState::Off;
  std::int64_t startedAtMs = 0;
  // Windows keeps the Mobile hotspot's name and key apart from the hosted network's.
  std::string ssid = "QLX-Name";
  std::string key = "12345678";
  bool noConnectionsTimeout = true;  // Windows turns an unused hotspot off after 5 minutes
  std::int64_t operationDelayMs = 0;  // how long each asynchronous operation takes
  std::map<HotspotOperation, ForcedResult> next;  // used up by the next call of the operation

  bool operator==(const Hotspot&) const = default;
};

// The WLAN API's hosted-network calls whose next answer a test can force.
enum class WlanOperation { Start, Stop, Configure };

// What the next call of an operation answers instead of doing its work: a Win32 error and a
// WLAN_HOSTED_NETWORK_REASON number, passed through as given so that a test can name any of them.
struct WlanForcedAnswer {
  std::uint32_t reason = 0;
  std::uint32_t error = 0;

  bool operator==(const WlanForcedAnswer&) const = default;
};

// The access point's hardware address, as netsh and the WLAN API's status show it.
inline constexpr char kHostedNetworkBssid[] = "68:94:23:b9:86:9d";

// The GUID Wine gives the third network link, which a Wine session with a network namespace of its
// own makes the hosted adapter (the loopback and the other end of its veth pair come first).
inline constexpr char kDefaultHostedAdapterGuid[] = "{00000003-0000-0000-0000-4E6574446576}";

// The WLAN service as the simulated wlanapi.dll shows it. The hosted network itself (configured,
// name, key, started, clients) is the same state the console tools answer from.
struct WlanService {
  bool openRefused = false;  // WlanOpenHandle fails, as it does while the WLAN service is stopped
  std::string hostedAdapterGuid = kDefaultHostedAdapterGuid;  // the status's IPDeviceID
  std::map<WlanOperation, WlanForcedAnswer> next;  // used up by the operation's next call

  bool operator==(const WlanService&) const = default;
};

struct HostState {
  Language language = Language::Russian;
  bool rights = true;     // commands run with administrator rights
  bool supported = true;  // the driver supports the hosted network and the WLAN service runs
  bool internet = true;   // what the connection check reports
  bool configured = true;  // the hosted network's mode has been set to allow
  std::string ssid;
  std::optional<std::string> key;  // the user key; none when never set
  bool started = false;
  std::int64_t startedAtMs = 0;
  std::vector<Adapter> adapters;
  std::vector<Client> clients;
  std::vector<ArpEntry> arpEntries;
  std::vector<Fault> faults;
  std::vector<RecordedRun> log;
  // How many times each console tool has been started (hung runs included), so that a test can tell
  // that the program has polled again since a change without trusting a clock.
  std::map<std::string, std::int64_t> runs;
  Hotspot hotspot;
  WlanService wlan;

  bool operator==(const HostState&) const = default;
};

// The state a fresh simulator starts from: rights, adapter on, hosted network supported and
// configured as "QLX-Name" with key 12345678, not started, no clients, Internet reachable, and the
// adapters a PC of that language would have.
HostState DefaultState(Language language);

// The first adapter of a kind, or null.
Adapter* FindAdapter(HostState& state, AdapterKind kind);
const Adapter* FindAdapter(const HostState& state, AdapterKind kind);

// True when the Wi-Fi radio is usable: at least one wireless adapter exists and all of them are enabled.
bool WirelessOn(const HostState& state);

// True when the hosted virtual adapter is present (it disappears with the radio or the driver support).
bool HostedAdapterPresent(const HostState& state);

// True when the hosted network can run: configured, its virtual adapter present and enabled.
bool HostedNetworkAvailable(const HostState& state);

// Stops the hosted network; its clients are disconnected and rejoin at the next start.
void StopHostedNetwork(HostState& state);

// True when the Mobile hotspot can run: the Wi-Fi radio on and the virtual adapter, which it shares
// with the hosted network, present and enabled. The driver's hosted-network support does not matter.
bool HotspotCanRun(const HostState& state);

// True while the Mobile hotspot is on.
bool HotspotOn(const HostState& state);

// Turns the Mobile hotspot off; its clients are disconnected and rejoin when it is on again.
void TurnHotspotOff(HostState& state);

// Stops the hosted network and turns the hotspot off when their adapters or configuration no longer
// let them run. True when something stopped.
bool StopWhatCannotRun(HostState& state);

// True while an access point runs (the hosted network or the Mobile hotspot): the clients in range
// are associated with it.
bool AccessPointRunning(const HostState& state);

// True when the virtual adapter carries the access point's address: the hosted network is started,
// or the hotspot is on.
bool VirtualAdapterUp(const HostState& state);

// The moment a client joined the running access point.
std::int64_t JoinedAtMs(const HostState& state, const Client& client);

// True when the client is associated and its address is due at `nowMs`.
bool ClientHasAddress(const HostState& state, const Client& client, std::int64_t nowMs);

}  // namespace qlx::hostsim
