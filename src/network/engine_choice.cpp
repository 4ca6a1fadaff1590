/*
 * Maps what the PC offers and the stored preference to the engine that runs the access point, and
 * turns the preference into its settings text and back. ChooseEngine tries a MobileHotspot
 * preference first, then the hosted network, then the hotspot.
 */
#include "network/engine_choice.h"

namespace qlx::network {
namespace {

bool HostedNetworkWorks(const EngineAvailability& availability) {
  // Unknown counts as working, so an unreadable driver answer still picks the hosted network.
  return availability.hostedNetwork != HostedNetworkSupport::NotSupported;
}

}  // namespace

std::optional<Engine> ChooseEngine(const EngineAvailability& availability, EnginePreference preference) {
  if (preference == EnginePreference::MobileHotspot && availability.mobileHotspot) return Engine::MobileHotspot;
  if (HostedNetworkWorks(availability)) return Engine::HostedNetwork;
  if (availability.mobileHotspot) return Engine::MobileHotspot;
  return std::nullopt;
}

std::string_view SettingTextOf(EnginePreference preference) {
  switch (preference) {
    case EnginePreference::HostedNetwork:
      return "HostedNetwork";
    case EnginePreference::MobileHotspot:
      return "MobileHotspot";
    case EnginePreference::Automatic:
      break;
  }
  return "Automatic";
}

EnginePreference EnginePreferenceOf(std::string_view settingText) {
  for (const EnginePreference preference : {EnginePreference::HostedNetwork, EnginePreference::MobileHotspot}) {
    if (settingText == SettingTextOf(preference)) return preference;
  }
  return EnginePreference::Automatic;
}

bool UserMayChooseEngine(const EngineAvailability& availability) {
  // This is stricter than ChooseEngine: Unknown support offers no choice.
  return availability.hostedNetwork == HostedNetworkSupport::Supported && availability.mobileHotspot;
}

}  // namespace qlx::network
