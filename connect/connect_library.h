#pragma once
// Loads connect.dll by full path and finds its function; frees the library when it goes.
#include <windows.h>

#include <string>

#include "is_internet_connected.h"
#include "platform/win32/scoped_handles.h"

namespace qlx::connect {

// The full path of `name` in the folder that holds the running program.
std::wstring BesideProgram(const std::wstring& name);

// Copies the library at `path` into a folder of the user's temporary files under a name no other
// copy has, and returns the copy's path, or an empty text on failure. Loading the copy gives an
// instance of the library that nothing has called yet, so its first call is a true first call.
// Copies of earlier runs are removed when they are no longer loaded; a copy cannot be removed
// while its instance lives, and a started instance lives until its process ends.
std::wstring CopyUnderFreshName(const std::wstring& path);

class ConnectLibrary {
 public:
  explicit ConnectLibrary(const std::wstring& path);
  ConnectLibrary(const ConnectLibrary&) = delete;
  ConnectLibrary& operator=(const ConnectLibrary&) = delete;

  // Null when the library could not be loaded or does not export the function.
  IsInternetConnectedProc isInternetConnected() const { return isInternetConnected_; }
  // GetLastError of the failed step, 0 after success.
  DWORD error() const { return error_; }

 private:
  platform::win32::ScopedModule module_;
  IsInternetConnectedProc isInternetConnected_ = nullptr;
  DWORD error_ = 0;
};

}  // namespace qlx::connect
