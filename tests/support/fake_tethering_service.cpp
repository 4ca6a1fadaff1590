/*
 * Simulates the Mobile hotspot. Every public call records its name in `calls`, and Reach then
 * decides from the system fields whether the call gets through before any hotspot state is read or
 * changed. Start, Stop and Configure share Operation, which uses up that operation's one-shot
 * forced answer and moves the hotspot to its next state only on status 0.
 */
#include "support/fake_tethering_service.h"

#include <utility>

namespace qlx::testing {

using platform::HotspotState;
using platform::TetheringCallEnd;

// The checks run in order, so a missing API outranks a missing internet profile, and that outranks
// a nonzero capability.
TetheringCallEnd FakeTetheringService::Reach() {
  if (!present) return TetheringCallEnd::ClassesMissing;
  if (!internetProfile) return TetheringCallEnd::NoInternetProfile;
  if (capability != 0) return TetheringCallEnd::NotShareable;
  return TetheringCallEnd::Answered;
}

platform::TetheringReading FakeTetheringService::Read() {
  calls.push_back("read");
  platform::TetheringReading reading;
  reading.end = Reach();
  reading.capability = capability;
  if (reading.end != TetheringCallEnd::Answered) return reading;
  reading.state = state;
  if (state == HotspotState::On) reading.clients = clients;
  return reading;
}

platform::HotspotSettingsReading FakeTetheringService::ReadSettings() {
  calls.push_back("settings");
  platform::HotspotSettingsReading reading;
  reading.end = Reach();
  reading.capability = capability;
  if (reading.end == TetheringCallEnd::Answered) reading.settings = settings;
  return reading;
}

platform::TetheringOperation FakeTetheringService::Operation(Forced& forced, HotspotState after) {
  // The forced answer is taken and reset even when Reach blocks the call, so it never carries over
  // to a later call.
  const Forced now = std::exchange(forced, Forced{});
  platform::TetheringOperation operation;
  operation.end = Reach();
  operation.capability = capability;
  // A forced end replaces only an Answered one; a failure from Reach stays as it is.
  if (operation.end == TetheringCallEnd::Answered && now.end) operation.end = *now.end;
  if (operation.end != TetheringCallEnd::Answered) return operation;
  operation.status = now.status.value_or(0);
  if (operation.status == 0) state = after;
  return operation;
}

platform::TetheringOperation FakeTetheringService::Configure(const platform::HotspotSettings& wanted) {
  calls.push_back("configure");
  // Passing the current state as `after` means a configuration never turns the hotspot on or off.
  platform::TetheringOperation operation = Operation(nextConfigure, state);
  if (operation.end == TetheringCallEnd::Answered && operation.status == 0) settings = wanted;
  return operation;
}

platform::TetheringOperation FakeTetheringService::Start() {
  calls.push_back("start");
  return Operation(nextStart, HotspotState::On);
}

platform::TetheringOperation FakeTetheringService::Stop() {
  calls.push_back("stop");
  return Operation(nextStop, HotspotState::Off);
}

std::optional<bool> FakeTetheringService::NoClientsTimeoutEnabled() {
  calls.push_back("timeout?");
  return present ? noClientsTimeout : std::nullopt;
}

bool FakeTetheringService::SetNoClientsTimeout(bool enabled) {
  calls.push_back(enabled ? "timeout on" : "timeout off");
  // A system without the switch (noClientsTimeout empty) refuses the change, just as a missing API
  // does.
  if (!present || !noClientsTimeout) return false;
  noClientsTimeout = enabled;
  return true;
}

}  // namespace qlx::testing
