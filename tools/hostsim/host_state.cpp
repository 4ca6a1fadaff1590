/*
 * Builds the default simulated host and answers what the tools ask of a HostState: which adapter
 * of a kind exists, whether the radio, the hosted network and the Mobile hotspot can run, and when
 * a client has its address. The predicates build on one another: WirelessOn under
 * HostedAdapterPresent under HostedNetworkAvailable, with HotspotCanRun beside them ignoring the
 * driver's support flag. StopWhatCannotRun uses them to drop a running access point after a
 * change, and the client timing reads the start times those stops reset to 0.
 */
#include "host_state.h"

#include <algorithm>

namespace qlx::hostsim {

text::CodePage ConsolePage(Language language) {
  return language == Language::Russian ? text::CodePage::Cp866 : text::CodePage::Cp437;
}

namespace {

Adapter MakeAdapter(AdapterKind kind, std::string name, std::string ipv4, std::string gateway, std::string ipv6,
                    unsigned index) {
  Adapter adapter;
  adapter.kind = kind;
  adapter.name = std::move(name);
  // The mask is decided before ipv4 is moved from below; an adapter without an address gets no
  // mask either.
  adapter.mask = ipv4.empty() ? "" : "255.255.255.0";
  adapter.ipv4 = std::move(ipv4);
  adapter.gateway = std::move(gateway);
  adapter.ipv6 = std::move(ipv6);
  adapter.index = index;
  return adapter;
}

ArpEntry Entry(const std::string& adapter, std::string ipv4, std::string mac, bool isStatic) {
  return ArpEntry{adapter, std::move(ipv4), std::move(mac), isStatic};
}

}  // namespace

HostState DefaultState(Language language) {
  HostState state;
  state.language = language;
  state.ssid = "QLX-Name";
  state.key = "12345678";

  // Adapter names differ by language, and the ARP entries below reuse the same names, so that each
  // entry lands in its own adapter's interface block.
  const bool russian = language == Language::Russian;
  const std::string wired = russian ? "Подключение по локальной сети" : "Ethernet";
  const std::string hosted = russian ? "Беспроводное сетевое соединение 2" : "Local Area Connection* 2";
  const std::string wireless = russian ? "Беспроводное сетевое соединение" : "Wi-Fi";

  state.adapters.push_back(MakeAdapter(AdapterKind::Ethernet, wired, "10.0.2.15", "10.0.2.2", "", 0xb));
  state.adapters.push_back(
      MakeAdapter(AdapterKind::Hosted, hosted, "192.168.137.1", "", "fe80::4dd0:bf8b:819d:f5aa%18", 0x1b));
  state.adapters.push_back(MakeAdapter(AdapterKind::Wireless, wireless, "", "", "", 0x12));
  if (russian) {
    // A Windows 7 machine lists its ISATAP pseudo-interface too.
    state.adapters.push_back(
        MakeAdapter(AdapterKind::Tunnel, "isatap.{8F2C1A3B-5D4E-4F60-9A7B-1C2D3E4F5A6B}", "", "", "", 0xe));
  }

  state.arpEntries = {
      Entry(wired, "10.0.2.2", "52-54-00-12-35-02", false),
      Entry(wired, "224.0.0.22", "01-00-5e-00-00-16", true),
      Entry(wired, "239.255.255.250", "01-00-5e-7f-ff-fa", true),
      Entry(hosted, "224.0.0.22", "01-00-5e-00-00-16", true),
      Entry(hosted, "224.0.0.251", "01-00-5e-00-00-fb", true),
      Entry(hosted, "239.255.255.250", "01-00-5e-7f-ff-fa", true),
      Entry(hosted, "255.255.255.255", "ff-ff-ff-ff-ff-ff", true),
  };
  return state;
}

const Adapter* FindAdapter(const HostState& state, AdapterKind kind) {
  auto it = std::find_if(state.adapters.begin(), state.adapters.end(),
                         [kind](const Adapter& adapter) { return adapter.kind == kind; });
  return it == state.adapters.end() ? nullptr : &*it;
}

Adapter* FindAdapter(HostState& state, AdapterKind kind) {
  auto it = std::find_if(state.adapters.begin(), state.adapters.end(),
                         [kind](const Adapter& adapter) { return adapter.kind == kind; });
  return it == state.adapters.end() ? nullptr : &*it;
}

bool WirelessOn(const HostState& state) {
  // With no wireless adapter the result is false; with several, a single disabled one makes it
  // false.
  bool any = false;
  for (const Adapter& adapter : state.adapters) {
    if (adapter.kind != AdapterKind::Wireless) continue;
    if (!adapter.enabled) return false;
    any = true;
  }
  return any;
}

bool HostedAdapterPresent(const HostState& state) {
  return state.supported && WirelessOn(state) && FindAdapter(state, AdapterKind::Hosted) != nullptr;
}

bool HostedNetworkAvailable(const HostState& state) {
  const Adapter* hosted = FindAdapter(state, AdapterKind::Hosted);
  // Dereferencing hosted is sound only because HostedAdapterPresent, evaluated first, is false
  // when no Hosted adapter exists.
  return state.configured && HostedAdapterPresent(state) && hosted->enabled;
}

void StopHostedNetwork(HostState& state) {
  state.started = false;
  state.startedAtMs = 0;
}

bool HotspotCanRun(const HostState& state) {
  const Adapter* virtualAdapter = FindAdapter(state, AdapterKind::Hosted);
  return WirelessOn(state) && virtualAdapter && virtualAdapter->enabled;
}

bool HotspotOn(const HostState& state) { return state.hotspot.state == HotspotState::On; }

void TurnHotspotOff(HostState& state) {
  state.hotspot.state = HotspotState::Off;
  state.hotspot.startedAtMs = 0;
}

bool StopWhatCannotRun(HostState& state) {
  bool stopped = false;
  // The two checks are independent, so one call can stop both the hosted network and the hotspot.
  if (state.started && !HostedNetworkAvailable(state)) {
    StopHostedNetwork(state);
    stopped = true;
  }
  if (HotspotOn(state) && !HotspotCanRun(state)) {
    TurnHotspotOff(state);
    stopped = true;
  }
  return stopped;
}

bool AccessPointRunning(const HostState& state) { return state.started || HotspotOn(state); }

bool VirtualAdapterUp(const HostState& state) {
  return (state.started && HostedNetworkAvailable(state)) || (HotspotOn(state) && HotspotCanRun(state));
}

std::int64_t JoinedAtMs(const HostState& state, const Client& client) {
  // While both run the clients joined the earlier one.
  std::int64_t startedAtMs = state.startedAtMs;
  if (HotspotOn(state)) {
    // Example: hosted network started at 1000 and hotspot at 500 gives 500; with only the hotspot
    // on, the hosted start time is ignored.
    startedAtMs = state.started ? std::min(state.startedAtMs, state.hotspot.startedAtMs) : state.hotspot.startedAtMs;
  }
  // A client added at 800 to a network started at 500 joined at 800, the later of the two.
  return std::max(client.addedAtMs, startedAtMs);
}

bool ClientHasAddress(const HostState& state, const Client& client, std::int64_t nowMs) {
  if (!AccessPointRunning(state) || client.ipv4.empty()) return false;
  // Example: joined at 800 with addressDelayMs 2000, the address is due from nowMs 2800; an empty
  // ipv4 or a stopped access point never gives one.
  return nowMs >= JoinedAtMs(state, client) + client.addressDelayMs;
}

}  // namespace qlx::hostsim
