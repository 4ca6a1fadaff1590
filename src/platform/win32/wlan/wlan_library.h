#pragma once
// The WLAN API's functions, looked up in the system's wlanapi.dll when the service is made, never
// imported: a PC without the WLAN service has no such library, and Wine's has only 3 of the 11 hosted
// network functions. An import of a missing function would stop the program at its start (or, under
// Wine, at its first call); a function looked up and not found is simply null, and never called.
#include <string>
#include <vector>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/wlan/hosted_network_abi.h"

namespace qlx::platform::win32::wlan {

struct WlanLibrary {
  ScopedModule module;  // empty when the system folder has no wlanapi.dll
  WlanOpenHandleFunction openHandle = nullptr;
  WlanCloseHandleFunction closeHandle = nullptr;
  WlanFreeMemoryFunction freeMemory = nullptr;
  WlanRegisterNotificationFunction registerNotification = nullptr;
  HostedNetworkReasonFunction initSettings = nullptr;
  HostedNetworkQueryStatusFunction queryStatus = nullptr;
  HostedNetworkQueryPropertyFunction queryProperty = nullptr;
  HostedNetworkSetPropertyFunction setProperty = nullptr;
  HostedNetworkQuerySecondaryKeyFunction querySecondaryKey = nullptr;
  HostedNetworkSetSecondaryKeyFunction setSecondaryKey = nullptr;
  HostedNetworkReasonFunction startUsing = nullptr;
  HostedNetworkReasonFunction stopUsing = nullptr;
  HostedNetworkReasonFunction forceStart = nullptr;
  HostedNetworkReasonFunction forceStop = nullptr;
  HostedNetworkReasonFunction refreshSecuritySettings = nullptr;
  // The names of the functions looked up and not found, in the order above.
  std::vector<std::string> missing;
};

// Loads wlanapi.dll from the system folder alone and looks up every function.
WlanLibrary LoadWlanLibrary();

}  // namespace qlx::platform::win32::wlan
