// The WLAN API's client calls: handles, memory and notification registration.
#include <windows.h>

#include "clients.h"
#include "hosted_network_calls.h"
#include "service.h"
#include "wlan_sim_abi.h"

using namespace qlx::hostsim::wlan_sim;

// Refused as with the WLAN service stopped when the state says so, so that a program falls back to
// the console.
extern "C" DWORD WINAPI WlanOpenHandle(DWORD clientVersion, void* reserved, DWORD* negotiatedVersion,
                                       HANDLE* client) {
  if (reserved || !negotiatedVersion || !client) return ERROR_INVALID_PARAMETER;
  if (clientVersion != 1 && clientVersion != abi::kClientVersion) return ERROR_NOT_SUPPORTED;
  qlx::hostsim::HostState state;
  if (!ReadHostState(&state)) return kStateUnavailable;
  if (state.wlan.openRefused) return ERROR_SERVICE_NOT_ACTIVE;
  *negotiatedVersion = clientVersion;
  *client = OpenClient();
  return ERROR_SUCCESS;
}

extern "C" DWORD WINAPI WlanCloseHandle(HANDLE client, void* reserved) {
  if (reserved) return ERROR_INVALID_PARAMETER;
  bool wasUsing = false;
  if (!CloseClient(client, &wasUsing)) return ERROR_INVALID_HANDLE;
  // StartUsing belongs to the handle: the network stops with its last user.
  if (wasUsing) StopForLastUser();
  return ERROR_SUCCESS;
}

// Memory this DLL did not hand out is left alone.
extern "C" void WINAPI WlanFreeMemory(void* memory) {
  if (memory) FreeForCaller(memory);
}

extern "C" DWORD WINAPI WlanRegisterNotification(HANDLE client, DWORD source, BOOL ignoreDuplicate,
                                                 abi::NotificationCallback callback, void* context,
                                                 void* reserved, DWORD* previousSource) {
  (void)ignoreDuplicate;  // the watcher reports each change once anyway
  if (reserved) return ERROR_INVALID_PARAMETER;
  return Register(client, source, callback, context, previousSource);
}

// The hosted network's virtual adapter is not a WLAN interface, and the simulated host lists no other.
extern "C" DWORD WINAPI WlanEnumInterfaces(HANDLE client, void* reserved, void** interfaceList) {
  if (reserved || !interfaceList) return ERROR_INVALID_PARAMETER;
  if (!ClientOpen(client)) return ERROR_INVALID_HANDLE;
  // WLAN_INTERFACE_INFO_LIST with no entries: dwNumberOfItems 0, dwIndex 0, room for one entry (532 bytes).
  *interfaceList = AllocateForCaller(8 + 532);
  return *interfaceList ? ERROR_SUCCESS : ERROR_NOT_ENOUGH_MEMORY;
}
