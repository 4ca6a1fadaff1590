/*
 * Runs each Mobile hotspot operation in two halves over the shared HostState. BeginHotspotCall
 * records the state before the call, takes the operation's forced result and may set InTransition;
 * FinishHotspotCall or AbandonHotspotCall later ends the call from that record. A forced result
 * that does not hang replaces the operation's own rules; otherwise Start, Stop and Configure check
 * and change the hotspot. Failing paths undo only the transition the call itself began.
 */
#include "hotspot.h"

#include "state_names.h"
#include "text/code_page.h"

namespace qlx::hostsim {

namespace {

bool ChangesTheRadio(HotspotOperation operation) {
  return operation == HotspotOperation::Start || operation == HotspotOperation::Stop;
}

HotspotAnswer Status(TetheringStatus status, std::string message = {}) {
  return HotspotAnswer{HotspotAnswer::Kind::Completed, status, 0, std::move(message)};
}

HotspotAnswer Failure(std::uint32_t error) { return HotspotAnswer{HotspotAnswer::Kind::Failed, {}, error, {}}; }

// Only the transition this call began is its own to end; one set from outside stays.
void UndoTransition(HostState& state, const HotspotCall& call) {
  // A call that began while already in transition leaves the state as it is, since another call
  // set it.
  if (state.hotspot.state == HotspotState::InTransition && call.before != HotspotState::InTransition) {
    state.hotspot.state = call.before;
  }
}

HotspotAnswer Start(HostState& state, const HotspotCall& call, std::int64_t nowMs) {
  const Hotspot& hotspot = state.hotspot;
  if (call.before == HotspotState::InTransition) return Status(TetheringStatus::OperationInProgress);
  // The checks run in this order, so a hotspot with the radio off and no Internet profile reports
  // WiFiDeviceOff, not NetworkLimitedConnectivity.
  if (!HotspotCanRun(state)) return Status(TetheringStatus::WiFiDeviceOff);
  if (!hotspot.internetProfile) return Status(TetheringStatus::NetworkLimitedConnectivity);
  if (hotspot.capability != TetheringCapability::Enabled) {
    return Status(TetheringStatus::Unknown, "tethering is disabled: " + std::string(CapabilityName(hotspot.capability)));
  }
  // A start of a running hotspot succeeds and keeps its clients joined.
  if (call.before != HotspotState::On) state.hotspot.startedAtMs = nowMs;
  state.hotspot.state = HotspotState::On;
  return Status(TetheringStatus::Success);
}

HotspotAnswer Configure(HostState& state, const std::string& ssid, const std::string& key) {
  const size_t keyLength = text::Utf8ToUtf32(key).size();
  // The name counts bytes but the key counts code points: a key of eight two-byte Cyrillic letters
  // is 16 bytes yet passes as 8 characters, while a 7-character key fails with 0x80070057.
  if (ssid.empty() || ssid.size() > 32 || keyLength < 8 || keyLength > 63) return Failure(kInvalidArgument);
  state.hotspot.ssid = ssid;
  state.hotspot.key = key;
  return Status(TetheringStatus::Success);
}

}  // namespace

HotspotCall BeginHotspotCall(HostState& state, HotspotOperation operation) {
  HotspotCall call;
  call.operation = operation;
  call.before = state.hotspot.state;
  call.delayMs = state.hotspot.operationDelayMs;
  auto forced = state.hotspot.next.find(operation);
  if (forced != state.hotspot.next.end()) {
    call.forced = forced->second;
    // Erasing the entry makes a forced result apply to one call only.
    state.hotspot.next.erase(forced);
  }
  // Only a start or stop that takes time shows a transition; a hanging call, or one that began
  // during another's transition, leaves the state alone.
  if (ChangesTheRadio(operation) && call.delayMs > 0 && !call.hangs() &&
      call.before != HotspotState::InTransition) {
    state.hotspot.state = HotspotState::InTransition;
  }
  return call;
}

HotspotAnswer FinishHotspotCall(HostState& state, const HotspotCall& call, std::int64_t nowMs, const std::string& ssid,
                                const std::string& key) {
  if (call.forced && call.forced->kind != ForcedResult::Kind::Hang) {
    UndoTransition(state, call);
    if (call.forced->kind == ForcedResult::Kind::HResult) return Failure(call.forced->value);
    return Status(static_cast<TetheringStatus>(call.forced->value));
  }
  switch (call.operation) {
    case HotspotOperation::Start: {
      HotspotAnswer answer = Start(state, call, nowMs);
      // A successful start has already set On, which replaces this call's transition; only a
      // failure needs undoing.
      if (answer.status != TetheringStatus::Success) UndoTransition(state, call);
      return answer;
    }
    case HotspotOperation::Stop:
      if (call.before == HotspotState::InTransition) return Status(TetheringStatus::OperationInProgress);
      // Turning off from On or from this call's own InTransition both end at Off.
      TurnHotspotOff(state);
      return Status(TetheringStatus::Success);
    case HotspotOperation::Configure:
      return Configure(state, ssid, key);
    // Create has no rules of its own here and succeeds unless a forced result says otherwise.
    case HotspotOperation::Create:
      break;
  }
  return Status(TetheringStatus::Success);
}

void AbandonHotspotCall(HostState& state, const HotspotCall& call) { UndoTransition(state, call); }

}  // namespace qlx::hostsim
