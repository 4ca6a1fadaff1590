#pragma once
// The access point run by Windows' Mobile hotspot, for PCs whose driver has no hosted network. The
// state, the clients and the operations come from the tethering API; the wireless adapters, the
// address prefix and the adapter restart from the console, as for the hosted network (the hotspot
// runs on a virtual adapter of the same kind). While this program runs the hotspot, Windows' own
// switch-off after some minutes without clients is held off, and the user's setting comes back when
// the hotspot stops.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "network/access_point.h"
#include "platform/tethering_service.h"

namespace qlx::platform {
class InternetProbe;
}

namespace qlx::network {

class HostedNetwork;

class MobileHotspot final : public AccessPoint {
 public:
  MobileHotspot(platform::TetheringService& tethering, HostedNetwork& consoleTools, platform::InternetProbe& internet);

  Engine Kind() const override { return Engine::MobileHotspot; }

  // Windows always has a name for its hotspot; it counts as configured once it has one of this
  // program's ("QLX-..."), so that a first start asks the user for a name and key as on the hosted
  // network. A hotspot already on under another name still shows as running, and can be stopped.
  NetworkStatus StartUp(bool checkName) override;
  void EndStartUp() override;
  NetworkStatus Evaluate() override;

  Configuration GetConfiguration() const override { return configuration_; }
  std::optional<bool> IsRunning() const override { return running_; }
  bool HasInternet() const override { return internet_; }

  StartResult Start() override;
  std::optional<HotspotRefusal> Stop() override;

  // The name gets the program's prefix, as the hosted network's does.
  ConfigureResult Configure(std::string_view name, std::string_view key) override;
  std::optional<NetworkProfile> ReadProfile() override;

  // In the hosted network's form ("aa:bb:cc:dd:ee:ff"), so that a device keeps its name on either
  // engine.
  std::optional<std::vector<std::string>> ClientMacs() override;
  // From the ARP table, as on the hosted network.
  ClientAddresses ClientIpv4Addresses(const std::vector<std::string>& macs, std::string_view hostedPrefix) override;
  ClientCountReading CountClients() override;

  std::string WirelessPrefix() override;
  AdapterList Adapters(bool startUp = false) override;
  RestartOutcome RestartAdapter(std::string_view adapterName) override;

 private:
  // Reads whether the hotspot has one of this program's names.
  void CheckName();
  // Holds Windows' switch-off off while the program runs the hotspot, and gives it back after.
  void HoldOffSwitchOff();
  void RestoreSwitchOff();

  platform::TetheringService& tethering_;
  HostedNetwork& consoleTools_;
  platform::InternetProbe& internetProbe_;
  Configuration configuration_ = Configuration::Unknown;
  std::optional<bool> running_;
  bool internet_ = false;
  // The program turned Windows' switch-off off and owes the user their setting back.
  bool restoreSwitchOff_ = false;
};

// The refusal a call that ended without an answer means; nothing for an answered call. The API
// missing altogether is no refusal of the hotspot's: the driver warning covers it.
std::optional<HotspotRefusal> RefusalOfCallEnd(platform::TetheringCallEnd end, std::uint32_t capability);

// "AA-BB-CC-DD-EE-FF" or "aa:bb:cc:dd:ee:ff" as "aa:bb:cc:dd:ee:ff"; nothing for anything else.
std::optional<std::string> HostedNetworkFormOfMac(std::string_view mac);

}  // namespace qlx::network
