#include "network/wlan/wlan_hosted_network.h"

#include <mutex>
#include <set>
#include <utility>

#include "hostednet/cmd_quote.h"
#include "hostednet/readers/arp_output.h"
#include "hostednet/readers/ipconfig_output.h"
#include "network/hosted_network.h"
#include "network/wlan/mac_text.h"
#include "platform/internet_probe.h"
#include "text/console_text.h"

namespace qlx::network {

using platform::HostedNetworkOperation;
using platform::HostedNetworkReason;
using platform::HostedNetworkState;
using platform::WlanCall;
using platform::WlanCallEnd;

namespace {

// Win32 errors the engine tells apart.
constexpr std::uint32_t kErrorAccessDenied = 5;
constexpr std::uint32_t kErrorBadConfiguration = 1610;

// The peer limit for a network that has none stored yet: what the system stores on its own.
constexpr std::uint32_t kDefaultMaxPeers = 100;

bool NeedsRights(const HostedNetworkOperation& operation) {
  const bool systemError = operation.call.end == WlanCallEnd::Refused || operation.call.end == WlanCallEnd::OpenRefused;
  return (systemError && operation.call.error == kErrorAccessDenied) ||
         operation.reason == HostedNetworkReason::ElevationRequired;
}

bool NeverReachedService(WlanCallEnd end) {
  return end == WlanCallEnd::LibraryMissing || end == WlanCallEnd::FunctionMissing || end == WlanCallEnd::OpenRefused;
}

ConfigureResult ConfigureRefusal(const HostedNetworkOperation& refusal) {
  return NeedsRights(refusal) ? ConfigureOutcome::NoRights : ConfigureOutcome::Failed;
}

// The address up to and including its last dot, as the console engine reads it from ipconfig.
std::string PrefixOf(std::string_view address) {
  const size_t lastDot = address.rfind('.');
  if (lastDot == std::string_view::npos) return std::string(hostednet::kNoPrefix);
  return std::string(address.substr(0, lastDot + 1));
}

}  // namespace

StartResult StartResultOfRefusal(const HostedNetworkOperation& refusal, HostedNetworkState state) {
  if (NeedsRights(refusal)) return StartOutcome::NoRights;
  switch (refusal.reason) {
    // The wireless adapter (or its radio) is off: the hosted network's interface went away with it.
    case HostedNetworkReason::InterfaceUnavailable:
    case HostedNetworkReason::MiniportStopped:
      return StartOutcome::AdapterOff;
    case HostedNetworkReason::GpDenied:
      return WlanRefusal{WlanRefusalKind::GroupPolicy, refusal.reason, refusal.call.error};
    default:
      break;
  }
  if (NeverReachedService(refusal.call.end)) {
    return WlanRefusal{WlanRefusalKind::ServiceUnreachable, refusal.reason, refusal.call.error};
  }
  // With the adapter on and allowed, a network that stays unavailable is one the driver cannot run.
  if (state == HostedNetworkState::Unavailable) return StartOutcome::DriverUnsupported;
  return WlanRefusal{WlanRefusalKind::Refused, refusal.reason, refusal.call.error};
}

class WlanHostedNetwork::CallbackRelay {
 public:
  void Set(HostedNetworkChangeCallback callback) {
    const std::scoped_lock lock(mutex_);
    callback_ = std::move(callback);
  }
  void Forward(const platform::HostedNetworkNotification& notification) {
    HostedNetworkChangeCallback callback;
    {
      const std::scoped_lock lock(mutex_);
      callback = callback_;
    }
    if (callback) callback(notification);
  }

 private:
  std::mutex mutex_;
  HostedNetworkChangeCallback callback_;
};

WlanHostedNetwork::WlanHostedNetwork(platform::WlanHostedNetworkService& service, platform::IpNeighbours& neighbours,
                                     HostedNetwork& consoleTools, platform::InternetProbe& internet)
    : service_(service),
      neighbours_(neighbours),
      consoleTools_(consoleTools),
      internetProbe_(internet),
      relay_(std::make_shared<CallbackRelay>()) {}

// A notification still on its way reaches the relay, which outlives the engine, and its callback is
// dropped here so that nothing of the program is called after the engine is gone.
WlanHostedNetwork::~WlanHostedNetwork() { relay_->Set(nullptr); }

void WlanHostedNetwork::SetChangeCallback(HostedNetworkChangeCallback callback) { relay_->Set(std::move(callback)); }

void WlanHostedNetwork::Subscribe() {
  if (subscription_ && subscription_->Succeeded()) return;
  subscription_ = service_.Subscribe(
      [relay = relay_](const platform::HostedNetworkNotification& notification) { relay->Forward(notification); });
}

NetworkStatus WlanHostedNetwork::StartUp(bool checkName) {
  Subscribe();
  configuration_ = checkName ? Configuration::Unknown : Configuration::Configured;
  return Evaluate();
}

void WlanHostedNetwork::EndStartUp() { consoleTools_.EndStartUp(); }

void WlanHostedNetwork::ReadConfiguration() {
  const platform::HostedNetworkConnectionSettingsReading reading = service_.ConnectionSettings();
  if (reading.call.Succeeded()) {
    configuration_ = reading.settings.ssid.empty() ? Configuration::NotConfigured : Configuration::Configured;
  } else if (reading.call.end == WlanCallEnd::Refused && reading.call.error == kErrorBadConfiguration) {
    // The system's word for a hosted network that was never given settings.
    configuration_ = Configuration::NotConfigured;
  }
  // Any other failure keeps it unknown: asked again at the next evaluation.
}

NetworkStatus WlanHostedNetwork::Evaluate() {
  const platform::HostedNetworkStatusReading status = service_.Status();
  lastState_ = status.call.Succeeded() ? status.status.state : HostedNetworkState::Unavailable;
  if (configuration_ == Configuration::Unknown) ReadConfiguration();
  running_ = lastState_ == HostedNetworkState::Active;
  internet_ = internetProbe_.IsInternetReachable();
  return {*running_, internet_};
}

StartResult WlanHostedNetwork::Start() {
  if (configuration_ == Configuration::NotConfigured) return StartOutcome::NotConfigured;
  if (Evaluate().running) return StartOutcome::AlreadyRunning;
  if (configuration_ == Configuration::NotConfigured) return StartOutcome::NotConfigured;
  const HostedNetworkOperation start = service_.ForceStart();
  if (!start.call.Succeeded()) return StartResultOfRefusal(start, lastState_);
  running_ = true;
  return StartOutcome::Started;
}

std::optional<HotspotRefusal> WlanHostedNetwork::Stop() {
  const HostedNetworkOperation stop = service_.ForceStop();
  stopRefusal_.reset();
  // A stop of a network that was not running has nothing to report.
  if (!stop.call.Succeeded() && stop.reason != HostedNetworkReason::StopBeforeStart) {
    const WlanRefusalKind kind = NeverReachedService(stop.call.end) ? WlanRefusalKind::ServiceUnreachable
                                 : stop.reason == HostedNetworkReason::GpDenied ? WlanRefusalKind::GroupPolicy
                                                                                : WlanRefusalKind::Refused;
    stopRefusal_ = WlanRefusal{kind, stop.reason, stop.call.error};
  }
  return std::nullopt;
}

ConfigureResult WlanHostedNetwork::Configure(std::string_view name, std::string_view key) {
  platform::HostedNetworkConnectionSettings wanted;
  // The program broadcasts every name with its prefix, as the console engine does.
  wanted.ssid = std::string(hostednet::kNetworkNamePrefix) + std::string(name);
  if (!platform::FitsSsid(wanted.ssid) || !platform::IsPassphrase(key)) {
    return ConfigureOutcome::Failed;
  }
  if (const HostedNetworkOperation allow = service_.SetEnabled(true); !allow.call.Succeeded()) {
    return ConfigureRefusal(allow);
  }
  const platform::HostedNetworkConnectionSettingsReading stored = service_.ConnectionSettings();
  wanted.maxPeers = stored.call.Succeeded() && stored.settings.maxPeers > 0 ? stored.settings.maxPeers : kDefaultMaxPeers;
  if (const HostedNetworkOperation save = service_.SetConnectionSettings(wanted); !save.call.Succeeded()) {
    return ConfigureRefusal(save);
  }
  if (const HostedNetworkOperation keyed = service_.SetSecondaryKey(key); !keyed.call.Succeeded()) {
    return ConfigureRefusal(keyed);
  }
  configuration_ = Configuration::Configured;
  return ConfigureOutcome::Configured;
}

std::optional<NetworkProfile> WlanHostedNetwork::ReadProfile() {
  const platform::HostedNetworkConnectionSettingsReading settings = service_.ConnectionSettings();
  if (!settings.call.Succeeded() || settings.settings.ssid.empty()) return std::nullopt;
  std::string_view name = settings.settings.ssid;
  // The dialog edits the part after the program's prefix; a name without it is shown whole.
  if (text::StartsWith(name, hostednet::kNetworkNamePrefix)) name.remove_prefix(hostednet::kNetworkNamePrefix.size());
  NetworkProfile profile{std::string(name), std::nullopt};
  const platform::SecondaryKeyReading key = service_.SecondaryKey();
  if (key.call.Succeeded() && key.form == platform::SecondaryKeyForm::Passphrase) profile.key = key.passphrase;
  return profile;
}

std::optional<std::vector<std::string>> WlanHostedNetwork::ClientMacs() {
  const platform::HostedNetworkStatusReading status = service_.Status();
  if (!status.call.Succeeded()) return std::nullopt;
  std::vector<std::string> macs;
  macs.reserve(status.status.peers.size());
  for (const platform::MacAddress& peer : status.status.peers) macs.push_back(peer.Text());
  return macs;
}

ClientAddresses WlanHostedNetwork::ClientIpv4Addresses(const std::vector<std::string>& macs,
                                                       std::string_view hostedPrefix) {
  std::set<platform::MacAddress> wanted;
  for (const std::string& mac : macs) {
    if (const auto bytes = MacAddressOfText(mac)) wanted.insert(*bytes);
  }
  ClientAddresses addresses;
  if (wanted.empty()) return addresses;
  // A table the system would not give leaves every client waiting for its address, as an unreadable
  // ARP table does; the monitor then looks for a new prefix.
  const platform::Ipv4NeighboursReading reading = neighbours_.NeighboursWith(wanted);
  if (reading.end != platform::IpReadingEnd::Read) return addresses;
  std::set<std::string> inSubnet;
  for (const platform::Ipv4Neighbour& neighbour : reading.neighbours) {
    const std::string mac = neighbour.mac.Text();
    // The first address inside the hosted subnet wins; otherwise the last one found, as in the ARP
    // table.
    if (inSubnet.contains(mac)) continue;
    addresses[mac] = neighbour.address;
    if (hostednet::IsInHostedSubnet(neighbour.address, hostedPrefix)) inSubnet.insert(mac);
  }
  return addresses;
}

ClientCountReading WlanHostedNetwork::CountClients() {
  const platform::HostedNetworkStatusReading status = service_.Status();
  ClientCountReading reading;
  reading.answered = status.call.Succeeded();
  if (!reading.answered) return reading;
  reading.running = status.status.state == HostedNetworkState::Active;
  reading.clients = static_cast<int>(status.status.peers.size());
  return reading;
}

std::string WlanHostedNetwork::WirelessPrefix() {
  const platform::HostedNetworkStatusReading status = service_.Status();
  if (!status.call.Succeeded() || status.status.adapterGuid.empty()) return std::string(hostednet::kNoPrefix);
  const platform::AdapterIpv4Reading adapter = neighbours_.AdapterIpv4(status.status.adapterGuid);
  if (adapter.end != platform::IpReadingEnd::Read || adapter.addresses.empty()) {
    return std::string(hostednet::kNoPrefix);
  }
  return PrefixOf(adapter.addresses.front().address);
}

// The WLAN API has no list of adapters and no way to switch one off and on: the console does both.
AdapterList WlanHostedNetwork::Adapters(bool startUp) { return consoleTools_.Adapters(startUp); }

RestartOutcome WlanHostedNetwork::RestartAdapter(std::string_view adapterName) {
  return consoleTools_.RestartAdapter(adapterName);
}

}  // namespace qlx::network
