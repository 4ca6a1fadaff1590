/*
 * Passes each of its AccessPoint overrides to the engine that Prefer last selected, and to the
 * hosted network until then. Choose checks for tethering, and asks the driver only where tethering
 * exists; Prefer reuses that availability.
 */
#include "network/engine_switch.h"

#include "network/hosted_network.h"
#include "network/tethering/mobile_hotspot.h"
#include "platform/tethering_service.h"

namespace qlx::network {

EngineSwitch::EngineSwitch(HostedNetwork& hostedNetwork, MobileHotspot& mobileHotspot,
                           platform::TetheringService& tethering)
    : hostedNetwork_(hostedNetwork), mobileHotspot_(mobileHotspot), tethering_(tethering), active_(&hostedNetwork) {}

void EngineSwitch::Choose(EnginePreference preference) {
  availability_.mobileHotspot = tethering_.Available();
  // Without the hotspot the driver is not asked, and Unknown still makes ChooseEngine return the
  // hosted network.
  availability_.hostedNetwork =
      availability_.mobileHotspot ? hostedNetwork_.DriverSupport() : HostedNetworkSupport::Unknown;
  Prefer(preference);
}

EngineSwitch::ChangeOutcome EngineSwitch::Change(EnginePreference preference) {
  // An unknown running state counts as stopped, so the preference changes.
  if (IsRunning().value_or(false)) return ChangeOutcome::Running;
  Prefer(preference);
  return ChangeOutcome::Changed;
}

void EngineSwitch::Prefer(EnginePreference preference) {
  preference_ = preference;
  const std::optional<Engine> engine = ChooseEngine(availability_, preference);
  noEngine_ = !engine;
  active_ = engine == Engine::MobileHotspot ? static_cast<AccessPoint*>(&mobileHotspot_) : &hostedNetwork_;
}

}  // namespace qlx::network
