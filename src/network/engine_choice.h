#pragma once
// Which engine runs the access point. The hosted network where the driver has one; Windows' Mobile
// hotspot (the tethering API) where it has none but the hotspot's classes are there; neither where
// both are missing, and then the driver warning says so. Where both work the user may choose, and the
// choice is kept in the settings.
#include <optional>
#include <string_view>

#include "hostednet/readers/driver_output.h"

namespace qlx::network {

// HostedNetworkApi is the same hosted network as HostedNetwork, driven through the WLAN API instead of
// console commands; the side panel names it apart.
enum class Engine { HostedNetwork, HostedNetworkApi, MobileHotspot };

// What the driver says of the hosted network (`netsh wlan show drivers`); an unreadable answer is
// tried as the hosted network, as it always was.
using HostedNetworkSupport = hostednet::HostedNetworkSupport;

// The stored choice.
enum class EnginePreference { Automatic, HostedNetwork, MobileHotspot };

// The choice as the settings file keeps it, and back; an unknown text is Automatic.
std::string_view SettingTextOf(EnginePreference preference);
EnginePreference EnginePreferenceOf(std::string_view settingText);

struct EngineAvailability {
  HostedNetworkSupport hostedNetwork = HostedNetworkSupport::Unknown;
  bool mobileHotspot = false;  // the tethering classes activate
};

// The engine to run; nothing when neither works. A stored choice counts only where its engine works.
std::optional<Engine> ChooseEngine(const EngineAvailability& availability, EnginePreference preference);

// Whether the side panel offers the choice: both engines work.
bool UserMayChooseEngine(const EngineAvailability& availability);

}  // namespace qlx::network
