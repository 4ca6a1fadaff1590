/*
 * Puts the hosted network functions that LoadWlanLibrary found in wlanapi.dll behind the portable
 * service. Every call first passes Reaches, which reports a missing library or function and
 * otherwise opens the one client handle on first need, under handleMutex_. The handle then lives
 * until the destructor unregisters notifications and closes it. Answers the API allocates are held
 * in WlanMemory and freed on every path, and property and key readings are size-checked before
 * they are copied out. Subscribe stores the listener and registers OnNotification with this as its
 * context.
 */
#include "platform/win32/wlan/win32_wlan_hosted_network_service.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "platform/win32/wlan/hosted_network_decoding.h"

namespace qlx::platform::win32::wlan {
namespace {

// Memory the WLAN API allocated for an answer, given back with WlanFreeMemory once.
template <typename T>
class WlanMemory {
 public:
  explicit WlanMemory(WlanFreeMemoryFunction free) : free_(free) {}
  WlanMemory(const WlanMemory&) = delete;
  WlanMemory& operator=(const WlanMemory&) = delete;
  ~WlanMemory() {
    if (data_) free_(data_);
  }
  // Hands out the slot the API writes its allocation into; each object is meant to receive one
  // answer, freed by the destructor.
  T** Receive() { return &data_; }
  T* get() const { return data_; }

 private:
  WlanFreeMemoryFunction free_;
  T* data_ = nullptr;
};

// Any nonzero error becomes Refused and keeps its code; success carries 0.
WlanCall Answer(DWORD error) {
  return error == ERROR_SUCCESS ? WlanCall{WlanCallEnd::Succeeded, 0} : WlanCall{WlanCallEnd::Refused, error};
}

// The cast keeps the system's number as it is.
HostedNetworkReason ReasonFrom(WLAN_HOSTED_NETWORK_REASON reason) {
  return static_cast<HostedNetworkReason>(reason);
}

}  // namespace

// The library is looked up once, at construction; no handle is opened until a call first needs
// one.
Win32WlanHostedNetworkService::Win32WlanHostedNetworkService() : library_(LoadWlanLibrary()) {}

Win32WlanHostedNetworkService::~Win32WlanHostedNetworkService() {
  // No handle was ever opened, so there is nothing to unregister or close.
  if (!client_) return;
  // Stopping the notifications waits for a listener still running, so none runs once the service is
  // gone. Closing the handle would stop them too, but names no such wait.
  if (registered_) {
    library_.registerNotification(client_, kNoNotificationSource, TRUE, nullptr, nullptr, nullptr, nullptr);
  }
  // Closed last, after the wait above, so the unregistration runs on a handle that is still open.
  library_.closeHandle(client_, nullptr);
}

template <typename Function>
bool Win32WlanHostedNetworkService::Reaches(Function function, WlanCall& call) {
  // A missing module is told apart from a missing function, so the caller can report which one it
  // was.
  if (!library_.module) {
    call = WlanCall{WlanCallEnd::LibraryMissing, 0};
    return false;
  }
  // openHandle, closeHandle and freeMemory are required alongside every function, since any call
  // may need to open the handle and to free its answer, and the destructor closes the handle.
  if (!function || !library_.openHandle || !library_.closeHandle || !library_.freeMemory) {
    call = WlanCall{WlanCallEnd::FunctionMissing, 0};
    return false;
  }
  // The lock makes two first calls on different threads open one handle, not two; only the open is
  // guarded, and the calls made after it run without the lock.
  const std::lock_guard lock(handleMutex_);
  if (client_) return true;
  DWORD negotiated = 0;
  HANDLE opened = nullptr;
  // A refusal leaves client_ null, so the next call tries to open the handle again.
  const DWORD error = library_.openHandle(kWlanClientVersion, nullptr, &negotiated, &opened);
  if (error != ERROR_SUCCESS) {
    call = WlanCall{WlanCallEnd::OpenRefused, error};
    return false;
  }
  client_ = opened;
  return true;
}

template <typename Function, typename Invoke>
HostedNetworkOperation Win32WlanHostedNetworkService::Operation(Function function, Invoke invoke) {
  HostedNetworkOperation operation;
  // When the handle cannot be reached, the operation carries only the call's end.
  if (!Reaches(function, operation.call)) return operation;
  // Starts at success, so a function that writes no reason reports success rather than an unset
  // value.
  WLAN_HOSTED_NETWORK_REASON reason = wlan_hosted_network_reason_success;
  operation.call = Answer(invoke(function, &reason));
  operation.reason = ReasonFrom(reason);
  return operation;
}

HostedNetworkAvailability Win32WlanHostedNetworkService::Availability() {
  // Availability is judged by a real status query, whose call end tells whether the service
  // answers at all.
  return HostedNetworkAvailability{Status().call, library_.missing};
}

HostedNetworkStatusReading Win32WlanHostedNetworkService::Status() {
  HostedNetworkStatusReading reading;
  if (!Reaches(library_.queryStatus, reading.call)) return reading;
  WlanMemory<WLAN_HOSTED_NETWORK_STATUS> status(library_.freeMemory);
  reading.call = Answer(library_.queryStatus(client_, status.Receive(), nullptr));
  // A success with no buffer counts as UnreadableAnswer, so StatusFrom never dereferences null.
  if (reading.call.Succeeded() && !status.get()) reading.call = WlanCall{WlanCallEnd::UnreadableAnswer, 0};
  // StatusFrom copies everything it needs, so the reading stays valid after the buffer is freed
  // when status leaves scope.
  if (reading.call.Succeeded()) reading.status = StatusFrom(*status.get());
  return reading;
}

HostedNetworkConnectionSettingsReading Win32WlanHostedNetworkService::ConnectionSettings() {
  HostedNetworkConnectionSettingsReading reading;
  if (!Reaches(library_.queryProperty, reading.call)) return reading;
  WlanMemory<void> data(library_.freeMemory);
  DWORD size = 0;
  WLAN_OPCODE_VALUE_TYPE valueType{};
  reading.call = Answer(library_.queryProperty(client_, wlan_hosted_network_opcode_connection_settings, &size,
                                               data.Receive(), &valueType, nullptr));
  if (!reading.call.Succeeded()) return reading;
  // A buffer shorter than the 40-byte structure is rejected before the copy could read past it.
  if (!data.get() || size < sizeof(WLAN_HOSTED_NETWORK_CONNECTION_SETTINGS)) {
    reading.call = WlanCall{WlanCallEnd::UnreadableAnswer, 0};
    return reading;
  }
  WLAN_HOSTED_NETWORK_CONNECTION_SETTINGS settings{};
  std::memcpy(&settings, data.get(), sizeof(settings));
  // Capped at 32 so a bad length cannot read past ucSSID: a length of 40 yields the 32 stored
  // bytes.
  const ULONG length = std::min<ULONG>(settings.hostedNetworkSSID.uSSIDLength, DOT11_SSID_MAX_LENGTH);
  reading.settings.ssid.assign(reinterpret_cast<const char*>(settings.hostedNetworkSSID.ucSSID), length);
  reading.settings.maxPeers = settings.dwMaxNumberOfPeers;
  return reading;
}

SecondaryKeyReading Win32WlanHostedNetworkService::SecondaryKey() {
  SecondaryKeyReading reading;
  if (!Reaches(library_.querySecondaryKey, reading.call)) return reading;
  WlanMemory<UCHAR> key(library_.freeMemory);
  DWORD length = 0;
  BOOL isPassphrase = FALSE;
  BOOL persistent = FALSE;
  WLAN_HOSTED_NETWORK_REASON reason = wlan_hosted_network_reason_success;
  reading.call = Answer(library_.querySecondaryKey(client_, &length, key.Receive(), &isPassphrase, &persistent,
                                                   &reason, nullptr));
  // The reason is kept even when the call fails, since that is when it tells why.
  reading.reason = ReasonFrom(reason);
  // A key that is absent or empty leaves form and passphrase at their defaults.
  if (!reading.call.Succeeded() || !key.get() || length == 0) return reading;
  reading.persistent = persistent != FALSE;
  if (isPassphrase) {
    reading.form = SecondaryKeyForm::Passphrase;
    // The length counts the closing NUL.
    const auto* text = reinterpret_cast<const char*>(key.get());
    // strnlen stops at the NUL or at length: an 8-character passphrase with length 9 gives 8
    // characters, and an unterminated buffer is not read past its end.
    reading.passphrase.assign(text, strnlen(text, length));
  } else {
    // A raw key's bytes are not copied out; only its form is reported.
    reading.form = SecondaryKeyForm::RawKey;
  }
  // The key leaves no copy behind in memory the system hands back to its heap.
  SecureZeroMemory(key.get(), length);
  return reading;
}

HostedNetworkOperation Win32WlanHostedNetworkService::ReasonCall(HostedNetworkReasonFunction function) {
  // The lambda is handed the same function pointer that Operation checked, so the null check and
  // the call see one pointer.
  return Operation(function, [this](HostedNetworkReasonFunction call, WLAN_HOSTED_NETWORK_REASON* reason) {
    return call(client_, reason, nullptr);
  });
}

HostedNetworkOperation Win32WlanHostedNetworkService::SetProperty(WLAN_HOSTED_NETWORK_OPCODE opcode, DWORD size,
                                                                  void* data) {
  // data is borrowed and must stay valid until Operation returns; both callers pass their own
  // locals.
  return Operation(library_.setProperty,
                   [&](HostedNetworkSetPropertyFunction call, WLAN_HOSTED_NETWORK_REASON* reason) {
                     return call(client_, opcode, size, data, reason, nullptr);
                   });
}

HostedNetworkOperation Win32WlanHostedNetworkService::InitSettings() { return ReasonCall(library_.initSettings); }

HostedNetworkOperation Win32WlanHostedNetworkService::SetConnectionSettings(
    const HostedNetworkConnectionSettings& wanted) {
  // A rejected SSID returns before any handle is opened, so it reaches neither memcpy nor the
  // system.
  if (!FitsSsid(wanted.ssid)) return HostedNetworkOperation{WlanCall{WlanCallEnd::InvalidValue, 0}};
  WLAN_HOSTED_NETWORK_CONNECTION_SETTINGS settings{};
  settings.hostedNetworkSSID.uSSIDLength = static_cast<ULONG>(wanted.ssid.size());
  std::memcpy(settings.hostedNetworkSSID.ucSSID, wanted.ssid.data(), wanted.ssid.size());
  settings.dwMaxNumberOfPeers = wanted.maxPeers;
  return SetProperty(wlan_hosted_network_opcode_connection_settings, sizeof(settings), &settings);
}

HostedNetworkOperation Win32WlanHostedNetworkService::SetSecondaryKey(std::string_view passphrase) {
  if (!IsPassphrase(passphrase)) return HostedNetworkOperation{WlanCall{WlanCallEnd::InvalidValue, 0}};
  // The system takes the passphrase with its closing NUL, counted in the length; persistent, so that
  // every later start uses it, as the console's key setting does.
  std::string key(passphrase);
  const HostedNetworkOperation operation = Operation(
      library_.setSecondaryKey, [&](HostedNetworkSetSecondaryKeyFunction call, WLAN_HOSTED_NETWORK_REASON* reason) {
        // For "abcdefgh" the system is given 9 bytes: the 8 characters and the NUL that
        // std::string keeps after them.
        return call(client_, static_cast<DWORD>(key.size() + 1), reinterpret_cast<PUCHAR>(key.data()), TRUE, TRUE,
                    reason, nullptr);
      });
  // The copy is wiped whether the call succeeded or not; the caller's passphrase is left
  // untouched.
  SecureZeroMemory(key.data(), key.size());
  return operation;
}

HostedNetworkOperation Win32WlanHostedNetworkService::SetEnabled(bool allowed) {
  // The system reads a 4-byte BOOL, not a bool, so the value is widened first.
  BOOL value = allowed ? TRUE : FALSE;
  return SetProperty(wlan_hosted_network_opcode_enable, sizeof(value), &value);
}

// The forced start belongs to no handle: the network keeps running when the program closes its handle
// or exits, as one started from the console does. A start through the handle (StartUsing) would end
// with the program.
HostedNetworkOperation Win32WlanHostedNetworkService::ForceStart() { return ReasonCall(library_.forceStart); }

HostedNetworkOperation Win32WlanHostedNetworkService::ForceStop() { return ReasonCall(library_.forceStop); }

WlanCall Win32WlanHostedNetworkService::Subscribe(HostedNetworkListener listener) {
  {
    // The listener is replaced even when already registered, so a later Subscribe swaps the
    // callback without registering again.
    const std::lock_guard lock(listenerMutex_);
    listener_ = std::move(listener);
    if (registered_) return WlanCall{WlanCallEnd::Succeeded, 0};
  }
  WlanCall call;
  // The registration runs outside listenerMutex_, so a notification that arrives meanwhile can
  // still take that lock in OnNotification.
  if (!Reaches(library_.registerNotification, call)) return call;
  // TRUE ignores a duplicate registration of the same source; this is passed as the context that
  // OnNotification casts back.
  call = Answer(library_.registerNotification(client_, kHostedNetworkNotificationSource, TRUE, &OnNotification, this,
                                              nullptr, nullptr));
  const std::lock_guard lock(listenerMutex_);
  // registered_ tells the destructor whether notifications must be stopped.
  registered_ = call.Succeeded();
  return call;
}

void WINAPI Win32WlanHostedNetworkService::OnNotification(PWLAN_NOTIFICATION_DATA notification, PVOID context) {
  // Null data or a null context is dropped without a call.
  if (!notification || !context) return;
  const std::optional<HostedNetworkNotification> decoded = NotificationFrom(*notification);
  // Notifications NotificationFrom cannot decode never reach the listener.
  if (!decoded) return;
  auto& service = *static_cast<Win32WlanHostedNetworkService*>(context);
  // A copy, called outside the lock: Subscribe may replace the listener meanwhile.
  HostedNetworkListener listener;
  {
    const std::lock_guard lock(service.listenerMutex_);
    listener = service.listener_;
  }
  // With no listener set yet, the notification is dropped.
  if (listener) listener(*decoded);
}

}  // namespace qlx::platform::win32::wlan
