#pragma once
// The hosted network driven through the WLAN API instead of console commands: the same network, the
// same questions and the same outcomes as HostedNetwork gives for the same system state, but read
// from the service's typed values, so the Windows language does not matter and no process is started
// for the state, the clients or their addresses.
//
// The API has nothing for the wireless adapters' list or their restart; those go to the console
// engine, as on the Mobile hotspot.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "network/access_point.h"
#include "platform/ip_neighbours.h"
#include "platform/wlan_hosted_network_service.h"

namespace qlx::platform {
class InternetProbe;
}

namespace qlx::network {

class HostedNetwork;

// Told that the network's state changed or a peer joined or left. It runs on a thread of the system,
// not the program's: it must only hand the news to the program's own thread (post a message) and
// return, and must not call back into the engine or the service.
using HostedNetworkChangeCallback = std::function<void(const platform::HostedNetworkNotification&)>;

class WlanHostedNetwork final : public AccessPoint {
 public:
  WlanHostedNetwork(platform::WlanHostedNetworkService& service, platform::IpNeighbours& neighbours,
                    HostedNetwork& consoleTools, platform::InternetProbe& internet);
  ~WlanHostedNetwork() override;
  WlanHostedNetwork(const WlanHostedNetwork&) = delete;
  WlanHostedNetwork& operator=(const WlanHostedNetwork&) = delete;

  Engine Kind() const override { return Engine::HostedNetworkApi; }

  // Also subscribes to the service's notifications, once; Subscription() tells how that ended.
  NetworkStatus StartUp(bool checkName) override;
  void EndStartUp() override;
  // Running means the state Active. A configuration still unknown is read from the connection
  // settings: a stored name is configured, ERROR_BAD_CONFIGURATION or no name is not, and any other
  // failure leaves it unknown for the next evaluation.
  NetworkStatus Evaluate() override;

  Configuration GetConfiguration() const override { return configuration_; }
  std::optional<bool> IsRunning() const override { return running_; }
  bool HasInternet() const override { return internet_; }

  StartResult Start() override;
  // Always nothing here (a stop refusal is no Mobile hotspot's); the evaluation that follows tells
  // whether it stopped, and StopRefusal keeps what the service said.
  std::optional<HotspotRefusal> Stop() override;
  // Why the last stop was refused; nothing when it succeeded or nothing ran to stop.
  const std::optional<WlanRefusal>& StopRefusal() const { return stopRefusal_; }

  // Allows the hosted network, stores the prefixed name with the peer limit the system has, and the
  // key as a persistent passphrase. A name or key the system cannot take is refused before any call.
  ConfigureResult Configure(std::string_view name, std::string_view key) override;
  std::optional<NetworkProfile> ReadProfile() override;

  // The authenticated peers, in the system's order.
  std::optional<std::vector<std::string>> ClientMacs() override;
  // From IP Helper's neighbour table.
  ClientAddresses ClientIpv4Addresses(const std::vector<std::string>& macs, std::string_view hostedPrefix) override;
  ClientCountReading CountClients() override;

  // From the hosted adapter's first IPv4 address.
  std::string WirelessPrefix() override;
  AdapterList Adapters(bool startUp = false) override;
  RestartOutcome RestartAdapter(std::string_view adapterName) override;

  // The callback for the service's notifications; may be set or replaced at any time.
  void SetChangeCallback(HostedNetworkChangeCallback callback);
  // How the subscription ended; nothing before StartUp.
  const std::optional<platform::WlanCall>& Subscription() const { return subscription_; }

 private:
  class CallbackRelay;

  void ReadConfiguration();
  void Subscribe();

  platform::WlanHostedNetworkService& service_;
  platform::IpNeighbours& neighbours_;
  HostedNetwork& consoleTools_;
  platform::InternetProbe& internetProbe_;
  Configuration configuration_ = Configuration::Unknown;
  std::optional<bool> running_;
  bool internet_ = false;
  // The state the last evaluation saw: a start refused on an unavailable network means the driver
  // offers none.
  platform::HostedNetworkState lastState_ = platform::HostedNetworkState::Unavailable;
  std::optional<WlanRefusal> stopRefusal_;
  std::optional<platform::WlanCall> subscription_;
  // The one thing the system's thread touches. The service's listener shares it, so a notification
  // that comes while the engine is being destroyed still finds it.
  std::shared_ptr<CallbackRelay> relay_;
};

// The outcome of a refused forced start, given the state the network was in before it.
StartResult StartResultOfRefusal(const platform::HostedNetworkOperation& refusal, platform::HostedNetworkState state);

}  // namespace qlx::network
