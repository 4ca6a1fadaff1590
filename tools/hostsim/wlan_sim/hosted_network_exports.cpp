// The WLAN API's eleven hosted-network calls, answered from the host's state file under the same
// rules as netsh (wlan_hosted_network.h). A forced answer (hostsim wlan next) comes first.
#include <windows.h>

#include <cctype>
#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "abi_values.h"
#include "clients.h"
#include "hosted_network_calls.h"
#include "service.h"
#include "wlan_changes.h"
#include "wlan_hosted_network.h"
#include "wlan_sim_abi.h"

using namespace qlx::hostsim::wlan_sim;
using qlx::hostsim::HostState;
using qlx::hostsim::WlanOperation;
namespace wlan = qlx::hostsim::wlan;

namespace {

// Channel 11, in kHz as WLAN_BSS_ENTRY gives its frequency.
constexpr ULONG kChannelFrequency = 2462000;
// Only reported as the connection settings' peer limit.
constexpr DWORD kMaxPeers = 100;

// One changing call under the state file's lock: the forced answer of `forcedBy` when one is set,
// else `work`. The reason goes to *failReason when the caller asked for it.
DWORD Run(HANDLE client, void* reserved, DWORD* failReason, std::optional<WlanOperation> forcedBy,
          const std::function<wlan::Answer(HostState&)>& work) {
  // Checked before the file is touched, so a bad call changes nothing and uses up no forced
  // answer.
  if (reserved) return ERROR_INVALID_PARAMETER;
  if (!ClientOpen(client)) return ERROR_INVALID_HANDLE;
  wlan::Answer answer;
  const bool done = UpdateHostState([&](HostState& state) {
    // Only calls given an operation can be forced; refusals of bad input and
    // RefreshSecuritySettings pass nullopt and always run `work`. Returning true writes the state,
    // so the used-up answer is gone for other processes too.
    if (forcedBy) {
      if (auto forced = wlan::TakeForcedAnswer(state, *forcedBy)) {
        answer = *forced;
        return true;
      }
    }
    // The file is written and watchers are told only when `work` changed something; starting an
    // already active network, for example, writes nothing.
    const HostState before = state;
    answer = work(state);
    return !(state == before);
  });
  // When the file cannot be had, *failReason is left untouched and ERROR_GEN_FAILURE is returned.
  if (!done) return kStateUnavailable;
  if (failReason) *failReason = answer.reason;
  return answer.error;
}

wlan::Answer Refused(DWORD error, wlan::Reason reason) { return wlan::Answer{error, static_cast<std::uint32_t>(reason)}; }

// Only &, < and > are escaped, which suffices because the name appears only as element text.
std::string XmlEscaped(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (c == '&') {
      escaped += "&amp;";
    } else if (c == '<') {
      escaped += "&lt;";
    } else if (c == '>') {
      escaped += "&gt;";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// The profile a station uses to join the network (WPA2-Personal, AES), as UTF-16 with its NUL.
std::wstring StationProfile(const std::string& ssid) {
  const std::string name = XmlEscaped(ssid);
  const std::string xml = "<?xml version=\"1.0\"?>\r\n"
                          "<WLANProfile xmlns=\"http://www.microsoft.com/networking/WLAN/profile/v1\">"
                          "<name>" + name + "</name><SSIDConfig><SSID><name>" + name + "</name></SSID></SSIDConfig>"
                          "<connectionType>ESS</connectionType><connectionMode>manual</connectionMode>"
                          "<MSM><security><authEncryption><authentication>WPA2PSK</authentication>"
                          "<encryption>AES</encryption><useOneX>false</useOneX></authEncryption></security></MSM>"
                          "</WLANProfile>";
  // The first call measures the UTF-16 length, the second fills it; the string's size excludes the
  // NUL, which the property query adds.
  const int length = MultiByteToWideChar(CP_UTF8, 0, xml.data(), static_cast<int>(xml.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, xml.data(), static_cast<int>(xml.size()), wide.data(), length);
  return wide;
}

// Exactly 64 digits, upper or lower case.
bool IsHexKey(const std::string& key) {
  if (key.size() != 64) return false;
  for (char c : key) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

namespace qlx::hostsim::wlan_sim {

// Returns whether the network was started, so the file is written only then. Stop runs without the
// rights check, no forced answer is consulted, and its Answer is discarded.
void StopForLastUser() {
  UpdateHostState([](HostState& state) {
    const bool wasStarted = state.started;
    wlan::Stop(state, false);
    return wasStarted;
  });
}

}  // namespace qlx::hostsim::wlan_sim

// *status must be null on entry.
extern "C" DWORD WINAPI WlanHostedNetworkQueryStatus(HANDLE client, abi::Status** status, void* reserved) {
  if (reserved || !status || *status) return ERROR_INVALID_PARAMETER;
  if (!ClientOpen(client)) return ERROR_INVALID_HANDLE;
  HostState state;
  if (!ReadHostState(&state)) return kStateUnavailable;
  const wlan::Snapshot snapshot = wlan::SnapshotOf(state);
  const size_t peers = snapshot.peers.size();
  // With three peers this is the fixed part plus three entries; with none, room for one stays
  // zeroed.
  const size_t bytes = offsetof(abi::Status, peers) + (peers == 0 ? 1 : peers) * sizeof(abi::PeerState);
  auto* answer = static_cast<abi::Status*>(AllocateForCaller(bytes));
  if (!answer) return ERROR_NOT_ENOUGH_MEMORY;
  answer->state = static_cast<DWORD>(snapshot.state);
  // Filled in every state; a string that does not parse gives the zeroed GUID.
  answer->ipDeviceId = GuidOf(state.wlan.hostedAdapterGuid);
  // When not active, the BSSID, PHY type, frequency and peer count stay zero from the zeroed
  // allocation.
  if (snapshot.state == wlan::NetworkState::Active) {
    const abi::PeerState bssid = PeerOf(qlx::hostsim::kHostedNetworkBssid, 0);
    std::memcpy(answer->bssid, bssid.macAddress, sizeof answer->bssid);
    answer->phyType = abi::kPhyHt;
    answer->channelFrequency = kChannelFrequency;
    answer->numberOfPeers = static_cast<DWORD>(peers);
    // The entries are written past the fixed part, into the room sized above.
    auto* list = reinterpret_cast<abi::PeerState*>(reinterpret_cast<BYTE*>(answer) + offsetof(abi::Status, peers));
    for (size_t i = 0; i < peers; ++i) list[i] = PeerOf(snapshot.peers[i], abi::kPeerAuthenticated);
  }
  *status = answer;
  return ERROR_SUCCESS;
}

extern "C" DWORD WINAPI WlanHostedNetworkQueryProperty(HANDLE client, DWORD opcode, DWORD* dataSize, void** data,
                                                       DWORD* valueType, void* reserved) {
  // valueType is optional; dataSize and data are not.
  if (reserved || !dataSize || !data) return ERROR_INVALID_PARAMETER;
  if (!ClientOpen(client)) return ERROR_INVALID_HANDLE;
  HostState state;
  if (!ReadHostState(&state)) return kStateUnavailable;
  void* answer = nullptr;
  size_t bytes = 0;
  switch (opcode) {
    case abi::kOpcodeConnectionSettings: {
      // With no stored name there are no settings to report.
      if (state.ssid.empty()) return ERROR_BAD_CONFIGURATION;
      bytes = sizeof(abi::ConnectionSettings);
      auto* settings = static_cast<abi::ConnectionSettings*>(answer = AllocateForCaller(bytes));
      if (!settings) return ERROR_NOT_ENOUGH_MEMORY;
      settings->ssid.length = static_cast<ULONG>(state.ssid.size());
      std::memcpy(settings->ssid.ssid, state.ssid.data(), state.ssid.size());
      settings->maxNumberOfPeers = kMaxPeers;
      break;
    }
    case abi::kOpcodeSecuritySettings: {
      bytes = sizeof(abi::SecuritySettings);
      auto* settings = static_cast<abi::SecuritySettings*>(answer = AllocateForCaller(bytes));
      if (!settings) return ERROR_NOT_ENOUGH_MEMORY;
      *settings = abi::SecuritySettings{abi::kAuthRsnaPsk, abi::kCipherCcmp};
      break;
    }
    case abi::kOpcodeStationProfile: {
      if (state.ssid.empty()) return ERROR_BAD_CONFIGURATION;
      const std::wstring profile = StationProfile(state.ssid);
      // One more code unit than the string's size, for the NUL that c_str provides.
      bytes = (profile.size() + 1) * sizeof(wchar_t);
      answer = AllocateForCaller(bytes);
      if (!answer) return ERROR_NOT_ENOUGH_MEMORY;
      std::memcpy(answer, profile.c_str(), bytes);
      break;
    }
    case abi::kOpcodeEnable: {
      bytes = sizeof(BOOL);
      auto* enabled = static_cast<BOOL*>(answer = AllocateForCaller(bytes));
      if (!enabled) return ERROR_NOT_ENOUGH_MEMORY;
      *enabled = state.configured ? TRUE : FALSE;
      break;
    }
    default:
      return ERROR_INVALID_PARAMETER;
  }
  *dataSize = static_cast<DWORD>(bytes);
  *data = answer;
  // Every returned value is reported as set by the user.
  if (valueType) *valueType = abi::kValueSetByUser;
  return ERROR_SUCCESS;
}

extern "C" DWORD WINAPI WlanHostedNetworkSetProperty(HANDLE client, DWORD opcode, DWORD dataSize, void* data,
                                                     DWORD* failReason, void* reserved) {
  // Malformed input still goes through Run, so reserved and the handle are checked and *failReason
  // gets BadParameters; nullopt keeps forced answers unused, and nothing is written because the
  // state does not change.
  if (opcode == abi::kOpcodeConnectionSettings) {
    if (!data || dataSize < sizeof(abi::ConnectionSettings)) {
      return Run(client, reserved, failReason, std::nullopt,
                 [](HostState&) { return Refused(ERROR_INVALID_PARAMETER, wlan::Reason::BadParameters); });
    }
    abi::ConnectionSettings settings;
    std::memcpy(&settings, data, sizeof settings);
    // Checked here only against the buffer's size; the 1-to-32 rule is left to
    // SetConnectionSettings.
    if (settings.ssid.length > sizeof settings.ssid.ssid) {
      return Run(client, reserved, failReason, std::nullopt,
                 [](HostState&) { return Refused(ERROR_INVALID_PARAMETER, wlan::Reason::BadParameters); });
    }
    const std::string ssid(reinterpret_cast<const char*>(settings.ssid.ssid), settings.ssid.length);
    return Run(client, reserved, failReason, WlanOperation::Configure,
               [&ssid](HostState& state) { return wlan::SetConnectionSettings(state, ssid); });
  }
  if (opcode == abi::kOpcodeEnable) {
    if (!data || dataSize < sizeof(BOOL)) {
      return Run(client, reserved, failReason, std::nullopt,
                 [](HostState&) { return Refused(ERROR_INVALID_PARAMETER, wlan::Reason::BadParameters); });
    }
    BOOL enabled = FALSE;
    // Copied rather than read in place, since data need not be aligned; any nonzero value counts
    // as TRUE.
    std::memcpy(&enabled, data, sizeof enabled);
    return Run(client, reserved, failReason, WlanOperation::Configure,
               [enabled](HostState& state) { return wlan::SetEnabled(state, enabled != FALSE); });
  }
  // Security settings and the station profile are read-only.
  return Run(client, reserved, failReason, std::nullopt,
             [](HostState&) { return Refused(ERROR_NOT_SUPPORTED, wlan::Reason::BadParameters); });
}

// Every output is cleared first, so with no key the call succeeds with length 0 and null data.
extern "C" DWORD WINAPI WlanHostedNetworkQuerySecondaryKey(HANDLE client, DWORD* keyLength, UCHAR** keyData,
                                                           BOOL* isPassPhrase, BOOL* persistent, DWORD* failReason,
                                                           void* reserved) {
  if (reserved || !keyLength || !keyData || !isPassPhrase || !persistent) return ERROR_INVALID_PARAMETER;
  if (!ClientOpen(client)) return ERROR_INVALID_HANDLE;
  HostState state;
  if (!ReadHostState(&state)) return kStateUnavailable;
  if (failReason) *failReason = 0;
  *keyLength = 0;
  *keyData = nullptr;
  *isPassPhrase = FALSE;
  *persistent = FALSE;
  if (!state.key) return ERROR_SUCCESS;
  const std::string& key = *state.key;
  // netsh takes passphrases of at most 63 characters, so 64 hexadecimal digits are a binary key.
  const bool binary = IsHexKey(key);
  // A passphrase of nine characters gives 10 bytes with its NUL; 64 hexadecimal digits give 32 raw
  // bytes and isPassPhrase FALSE.
  const size_t bytes = binary ? 32 : key.size() + 1;
  auto* answer = static_cast<UCHAR*>(AllocateForCaller(bytes));
  if (!answer) return ERROR_NOT_ENOUGH_MEMORY;
  if (binary) {
    // Each pair of digits becomes one byte: "1a" gives 0x1a. IsHexKey has already checked every
    // digit.
    for (size_t i = 0; i < 32; ++i) answer[i] = static_cast<UCHAR>(std::stoul(key.substr(2 * i, 2), nullptr, 16));
  } else {
    std::memcpy(answer, key.c_str(), bytes);
  }
  *keyLength = static_cast<DWORD>(bytes);
  *keyData = answer;
  *isPassPhrase = binary ? FALSE : TRUE;
  *persistent = TRUE;
  return ERROR_SUCCESS;
}

extern "C" DWORD WINAPI WlanHostedNetworkSetSecondaryKey(HANDLE client, DWORD keyLength, UCHAR* keyData,
                                                         BOOL isPassPhrase, BOOL persistent, DWORD* failReason,
                                                         void* reserved) {
  (void)persistent;  // the simulated host keeps every key, as netsh's keyUsage=persistent does
  // Capturing by reference holds because Run calls the lambda before it returns.
  return Run(client, reserved, failReason, WlanOperation::Configure, [&](HostState& state) {
    return wlan::SetSecondaryKey(state, keyData, keyLength, isPassPhrase != FALSE);
  });
}

extern "C" DWORD WINAPI WlanHostedNetworkInitSettings(HANDLE client, DWORD* failReason, void* reserved) {
  // InitSettings is passed directly as the work function.
  return Run(client, reserved, failReason, WlanOperation::Configure, wlan::InitSettings);
}

extern "C" DWORD WINAPI WlanHostedNetworkForceStart(HANDLE client, DWORD* failReason, void* reserved) {
  // The clock is read before the state file is locked; the same value reaches wlan::Start inside
  // the update.
  const std::int64_t now = WallClockMs();
  return Run(client, reserved, failReason, WlanOperation::Start,
             [now](HostState& state) { return wlan::Start(state, now, true); });
}

extern "C" DWORD WINAPI WlanHostedNetworkForceStop(HANDLE client, DWORD* failReason, void* reserved) {
  const DWORD error = Run(client, reserved, failReason, WlanOperation::Stop,
                          [](HostState& state) { return wlan::Stop(state, true); });
  // Runs after any success, including a forced one: every handle's StartUsing mark is cleared.
  if (error == ERROR_SUCCESS) ForgetUsers();
  return error;
}

extern "C" DWORD WINAPI WlanHostedNetworkStartUsing(HANDLE client, DWORD* failReason, void* reserved) {
  const std::int64_t now = WallClockMs();
  // Start runs without the rights check. An already active network also succeeds, which makes this
  // handle one more user.
  const DWORD error = Run(client, reserved, failReason, WlanOperation::Start,
                          [now](HostState& state) { return wlan::Start(state, now, false); });
  // Only a successful start, forced or not, marks the handle.
  if (error == ERROR_SUCCESS) MarkUsing(client);
  return error;
}

extern "C" DWORD WINAPI WlanHostedNetworkStopUsing(HANDLE client, DWORD* failReason, void* reserved) {
  if (!ClientOpen(client)) return ERROR_INVALID_HANDLE;
  bool wasUsing = false;
  bool wasLastUser = false;
  // The mark is cleared before Run, so it stays cleared even when Run then fails or a forced
  // answer is given. With A and B using the network, A's StopUsing leaves it up and succeeds; B's
  // then stops it.
  UnmarkUsing(client, &wasUsing, &wasLastUser);
  return Run(client, reserved, failReason, WlanOperation::Stop, [&](HostState& state) {
    // A handle that never called StartUsing gets ERROR_INVALID_STATE.
    if (!wasUsing) return Refused(ERROR_INVALID_STATE, wlan::Reason::StopBeforeStart);
    // Other handles still using the network keep it up.
    return wasLastUser ? wlan::Stop(state, false) : wlan::Answer{};
  });
}

extern "C" DWORD WINAPI WlanHostedNetworkRefreshSecuritySettings(HANDLE client, DWORD* failReason, void* reserved) {
  // Passes nullopt, so no forced answer applies.
  return Run(client, reserved, failReason, std::nullopt, wlan::RefreshSecuritySettings);
}
