#pragma once
// The hosted network through the WLAN API's own functions, looked up at run time (wlan_library.h).
// One client handle, opened at the first call that needs it (and again at a later call while the
// system refuses it), closed with the service after its notifications are stopped.
#include <mutex>

#include "platform/wlan_hosted_network_service.h"
#include "platform/win32/wlan/wlan_library.h"

namespace qlx::platform::win32::wlan {

class Win32WlanHostedNetworkService final : public WlanHostedNetworkService {
 public:
  Win32WlanHostedNetworkService();
  ~Win32WlanHostedNetworkService() override;
  Win32WlanHostedNetworkService(const Win32WlanHostedNetworkService&) = delete;
  Win32WlanHostedNetworkService& operator=(const Win32WlanHostedNetworkService&) = delete;

  HostedNetworkAvailability Availability() override;
  HostedNetworkStatusReading Status() override;
  HostedNetworkConnectionSettingsReading ConnectionSettings() override;
  SecondaryKeyReading SecondaryKey() override;
  HostedNetworkOperation InitSettings() override;
  HostedNetworkOperation SetConnectionSettings(const HostedNetworkConnectionSettings& settings) override;
  HostedNetworkOperation SetSecondaryKey(std::string_view passphrase) override;
  HostedNetworkOperation SetEnabled(bool allowed) override;
  HostedNetworkOperation ForceStart() override;
  HostedNetworkOperation ForceStop() override;
  WlanCall Subscribe(HostedNetworkListener listener) override;

 private:
  // Whether `function` can be called, with the handle open; when not, `call` says why (no library,
  // no such function, the open refused).
  template <typename Function>
  bool Reaches(Function function, WlanCall& call);
  // An operation that answers a reason: `invoke(function, &reason)` makes the call.
  template <typename Function, typename Invoke>
  HostedNetworkOperation Operation(Function function, Invoke invoke);
  HostedNetworkOperation ReasonCall(HostedNetworkReasonFunction function);
  HostedNetworkOperation SetProperty(WLAN_HOSTED_NETWORK_OPCODE opcode, DWORD size, void* data);
  static void WINAPI OnNotification(PWLAN_NOTIFICATION_DATA notification, PVOID context);

  WlanLibrary library_;
  std::mutex handleMutex_;
  HANDLE client_ = nullptr;
  std::mutex listenerMutex_;
  HostedNetworkListener listener_;
  bool registered_ = false;
};

}  // namespace qlx::platform::win32::wlan
