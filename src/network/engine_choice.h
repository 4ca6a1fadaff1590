#pragma once
// Which engine runs the access point. The hosted network where the driver has one; Windows' Mobile
// hotspot (the tethering API) where it has none but the hotspot's classes are there; neither where
// both are missing, and then the driver warning says so. Where both work the user may choose, and the
// choice is kept in the settings.
#include <optional>

namespace qlx::network {

enum class Engine { HostedNetwork, MobileHotspot };

// What the driver says of the hosted network (`netsh wlan show drivers`).
enum class HostedNetworkSupport {
  Supported,
  NotSupported,
  Unknown,  // no readable answer: the hosted network is tried, as it always was
};

// The stored choice.
enum class EnginePreference { Automatic, HostedNetwork, MobileHotspot };

struct EngineAvailability {
  HostedNetworkSupport hostedNetwork = HostedNetworkSupport::Unknown;
  bool mobileHotspot = false;  // the tethering classes activate
};

// The engine to run; nothing when neither works. A stored choice counts only where its engine works.
std::optional<Engine> ChooseEngine(const EngineAvailability& availability, EnginePreference preference);

// Whether the side panel offers the choice: both engines work.
bool UserMayChooseEngine(const EngineAvailability& availability);

}  // namespace qlx::network
