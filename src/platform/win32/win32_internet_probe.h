#pragma once
#include <string>

#include "connect_library.h"
#include "platform/internet_probe.h"

namespace qlx::platform::win32 {

// Asks IsInternetConnected of the program's connect.dll, loaded once by full path (normally the one
// beside the executable, never one found elsewhere on the search path). A library that is missing or
// lacks the function makes every answer "not reachable".
class Win32InternetProbe final : public platform::InternetProbe {
 public:
  explicit Win32InternetProbe(const std::wstring& libraryPath);
  bool IsInternetReachable() override;

  bool LibraryLoaded() const { return library_.isInternetConnected() != nullptr; }

 private:
  connect::ConnectLibrary library_;
};

// connect.dll in the running program's folder.
std::wstring ConnectLibraryBesideProgram();

}  // namespace qlx::platform::win32
