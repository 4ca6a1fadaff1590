#pragma once
// The Mobile hotspot's operations on the host's state, as the tethering DLL runs them: each call begins
// when the program makes it and ends after the state's operation delay, both under the state file's
// lock, so that several processes see one hotspot. Kept apart from the DLL's COM plumbing so that the
// rules are tested natively.
#include <cstdint>
#include <optional>
#include <string>

#include "host_state.h"

namespace qlx::hostsim {

// How a call ended.
struct HotspotAnswer {
  enum class Kind {
    Completed,  // a start or stop reports `status`; a configure has succeeded
    Failed,     // the call fails with the HRESULT `error` (AsyncStatus Error for an operation)
  };
  Kind kind = Kind::Completed;
  TetheringStatus status = TetheringStatus::Success;
  std::uint32_t error = 0;
  std::string message;  // what get_AdditionalErrorMessage gives

  bool operator==(const HotspotAnswer&) const = default;
};

// One call from its beginning to its end.
struct HotspotCall {
  HotspotOperation operation = HotspotOperation::Start;
  std::optional<ForcedResult> forced;  // taken from the state when the call began
  HotspotState before = HotspotState::Off;
  std::int64_t delayMs = 0;

  // The call never ends: it stays Started until cancelled.
  bool hangs() const { return forced && forced->kind == ForcedResult::Kind::Hang; }
};

inline constexpr std::uint32_t kInvalidArgument = 0x80070057;  // E_INVALIDARG

// The program calls: the operation's forced result is used up, and a start or stop that takes time
// puts the hotspot in transition, as Windows shows it while the radio changes.
HotspotCall BeginHotspotCall(HostState& state, HotspotOperation operation);

// The call ends. A forced result wins; otherwise a start succeeds only with the Wi-Fi radio and the
// virtual adapter on (WiFiDeviceOff), an Internet connection profile to share
// (NetworkLimitedConnectivity) and the capability enabled (Unknown, the capability in the message),
// and not while another start or stop is under way (OperationInProgress); a stop always succeeds;
// a configure stores the name and the key when the name has 1 to 32 bytes and the key 8 to 63
// characters (else it fails with E_INVALIDARG). `ssid` and `key` are the configuration's (UTF-8).
HotspotAnswer FinishHotspotCall(HostState& state, const HotspotCall& call, std::int64_t nowMs,
                                const std::string& ssid = {}, const std::string& key = {});

// A call cancelled before it ended: the transition it began is undone.
void AbandonHotspotCall(HostState& state, const HotspotCall& call);

}  // namespace qlx::hostsim
