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

// The moment a client joined the running network.
std::int64_t JoinedAtMs(const HostState& state, const Client& client);

// True when the client is associated and its address is due at `nowMs`.
bool ClientHasAddress(const HostState& state, const Client& client, std::int64_t nowMs);

}  // namespace qlx::hostsim
