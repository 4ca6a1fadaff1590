/*
 * Loads the system's wlanapi.dll and fills a WlanLibrary with every function it finds by name,
 * adding the name of each one not found to `missing`. When the library itself is absent, the
 * lookups never run: every pointer stays null and `missing` stays empty, so callers tell "no
 * library" from "no function" by `module`.
 */
#include "platform/win32/wlan/wlan_library.h"

namespace qlx::platform::win32::wlan {
namespace {

template <typename Function>
void Find(WlanLibrary& library, const char* name, Function& function) {
  // GetProcAddress answers a generic procedure pointer; the cast through void* turns it into the
  // field's own pointer type, and a name not exported leaves the field null. For example,
  // "WlanHostedNetworkForceStart" not found leaves forceStart null and appends that name to
  // `missing`.
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library.module.get(), name)));
  if (!function) library.missing.emplace_back(name);
}

}  // namespace

WlanLibrary LoadWlanLibrary() {
  WlanLibrary library;
  // By its path in the system folder only, as every library the elevated program loads.
  library.module.Reset(LoadLibraryExW(L"wlanapi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
  if (!library.module) return library;
  // The lookups run in the struct's field order, which is the order the names appear in `missing`.
  Find(library, "WlanOpenHandle", library.openHandle);
  Find(library, "WlanCloseHandle", library.closeHandle);
  Find(library, "WlanFreeMemory", library.freeMemory);
  Find(library, "WlanRegisterNotification", library.registerNotification);
  Find(library, "WlanHostedNetworkInitSettings", library.initSettings);
  Find(library, "WlanHostedNetworkQueryStatus", library.queryStatus);
  Find(library, "WlanHostedNetworkQueryProperty", library.queryProperty);
  Find(library, "WlanHostedNetworkSetProperty", library.setProperty);
  Find(library, "WlanHostedNetworkQuerySecondaryKey", library.querySecondaryKey);
  Find(library, "WlanHostedNetworkSetSecondaryKey", library.setSecondaryKey);
  Find(library, "WlanHostedNetworkStartUsing", library.startUsing);
  Find(library, "WlanHostedNetworkStopUsing", library.stopUsing);
  Find(library, "WlanHostedNetworkForceStart", library.forceStart);
  Find(library, "WlanHostedNetworkForceStop", library.forceStop);
  Find(library, "WlanHostedNetworkRefreshSecuritySettings", library.refreshSecuritySettings);
  return library;
}

}  // namespace qlx::platform::win32::wlan
