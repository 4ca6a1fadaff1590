#include "platform/win32/win32_internet_probe.h"

namespace qlx::platform::win32 {

Win32InternetProbe::Win32InternetProbe(const std::wstring& libraryPath) : library_(libraryPath) {}

bool Win32InternetProbe::IsInternetReachable() {
  const connect::IsInternetConnectedProc isInternetConnected = library_.isInternetConnected();
  // Only the one answer means reachable; any other, and no library at all, means not.
  return isInternetConnected != nullptr && isInternetConnected() == connect::kInternetReachable;
}

std::wstring ConnectLibraryBesideProgram() { return connect::BesideProgram(L"connect.dll"); }

}  // namespace qlx::platform::win32
