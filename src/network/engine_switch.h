#pragma once
// The access point the windows talk to: the engine chosen for this PC, among the hosted network and
// Windows' Mobile hotspot. Every question and operation goes to the chosen engine; until the choice
// is made (at start-up, before the first evaluation) that is the hosted network, as it always was.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "network/access_point.h"
#include "network/engine_choice.h"

namespace qlx::platform {
class TetheringService;
}

namespace qlx::network {

class HostedNetwork;
class MobileHotspot;

class EngineSwitch final : public AccessPoint {
 public:
  EngineSwitch(HostedNetwork& hostedNetwork, MobileHotspot& mobileHotspot, platform::TetheringService& tethering);

  // Finds what this PC offers and picks the engine; the driver is asked only where the hotspot is
  // there too (elsewhere nothing is to be chosen, and the hosted network runs as it always did).
  void Choose(EnginePreference preference);
  // Picks again from what the last choice found, for a changed preference.
  void Prefer(EnginePreference preference);
  // The user's choice in the side panel: refused while the access point runs (the engine that runs
  // it must also stop it).
  enum class ChangeOutcome { Changed, Running };
  ChangeOutcome Change(EnginePreference preference);
  EnginePreference Preference() const { return preference_; }
  const EngineAvailability& Availability() const { return availability_; }
  // Neither engine works on this PC: the hosted network is tried, and its start shows the driver
  // warning.
  bool NoEngineWorks() const { return noEngine_; }

  Engine Kind() const override { return active_->Kind(); }
  NetworkStatus StartUp(bool checkName) override { return active_->StartUp(checkName); }
  void EndStartUp() override { active_->EndStartUp(); }
  NetworkStatus Evaluate() override { return active_->Evaluate(); }
  Configuration GetConfiguration() const override { return active_->GetConfiguration(); }
  std::optional<bool> IsRunning() const override { return active_->IsRunning(); }
  bool HasInternet() const override { return active_->HasInternet(); }
  StartResult Start() override { return active_->Start(); }
  std::optional<HotspotRefusal> Stop() override { return active_->Stop(); }
  ConfigureResult Configure(std::string_view name, std::string_view key) override {
    return active_->Configure(name, key);
  }
  std::optional<NetworkProfile> ReadProfile() override { return active_->ReadProfile(); }
  std::optional<std::vector<std::string>> ClientMacs() override { return active_->ClientMacs(); }
  ClientAddresses ClientIpv4Addresses(const std::vector<std::string>& macs, std::string_view hostedPrefix) override {
    return active_->ClientIpv4Addresses(macs, hostedPrefix);
  }
  ClientCountReading CountClients() override { return active_->CountClients(); }
  std::string WirelessPrefix() override { return active_->WirelessPrefix(); }
  AdapterList Adapters(bool startUp = false) override { return active_->Adapters(startUp); }
  RestartOutcome RestartAdapter(std::string_view adapterName) override {
    return active_->RestartAdapter(adapterName);
  }

 private:
  HostedNetwork& hostedNetwork_;
  MobileHotspot& mobileHotspot_;
  platform::TetheringService& tethering_;
  EngineAvailability availability_;
  bool noEngine_ = false;
  EnginePreference preference_ = EnginePreference::Automatic;
  AccessPoint* active_;
};

}  // namespace qlx::network
