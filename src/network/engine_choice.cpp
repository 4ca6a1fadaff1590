#include "network/engine_choice.h"

namespace qlx::network {
namespace {

bool HostedNetworkWorks(const EngineAvailability& availability) {
  return availability.hostedNetwork != HostedNetworkSupport::NotSupported;
}

}  // namespace

std::optional<Engine> ChooseEngine(const EngineAvailability& availability, EnginePreference preference) {
  if (preference == EnginePreference::MobileHotspot && availability.mobileHotspot) return Engine::MobileHotspot;
  if (HostedNetworkWorks(availability)) return Engine::HostedNetwork;
  if (availability.mobileHotspot) return Engine::MobileHotspot;
  return std::nullopt;
}

bool UserMayChooseEngine(const EngineAvailability& availability) {
  return availability.hostedNetwork == HostedNetworkSupport::Supported && availability.mobileHotspot;
}

}  // namespace qlx::network
