#include "connect_library.h"

namespace qlx::connect {

std::wstring BesideProgram(const std::wstring& name) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return name;
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const auto slash = path.find_last_of(L"\\/");
  return (slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1)) + name;
}

std::wstring CopyUnderFreshName(const std::wstring& path) {
  std::wstring folder(MAX_PATH + 1, L'\0');
  const DWORD length = GetTempPathW(static_cast<DWORD>(folder.size()), folder.data());
  if (length == 0 || length >= folder.size()) return {};
  folder.resize(length);
  folder += L"qlx-connect-copies\\";
  if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return {};

  static LONG made = 0;
  if (InterlockedIncrement(&made) == 1) {
    // Leftovers of earlier runs; the ones still loaded by a running process refuse to go.
    WIN32_FIND_DATAW found;
    const platform::win32::ScopedFind search(FindFirstFileW((folder + L"*.dll").c_str(), &found));
    if (search) {
      do {
        DeleteFileW((folder + found.cFileName).c_str());
      } while (FindNextFileW(search.get(), &found));
    }
  }
  const std::wstring copy = folder + L"connect-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                            std::to_wstring(InterlockedIncrement(&made)) + L".dll";
  if (!CopyFileW(path.c_str(), copy.c_str(), FALSE)) return {};
  return copy;
}

ConnectLibrary::ConnectLibrary(const std::wstring& path) {
  // The full path keeps the search order from picking up another connect.dll; what it needs in turn
  // comes from the system folder alone, never from the folder it was found in.
  module_.Reset(LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
  if (!module_) {
    error_ = GetLastError();
    return;
  }
  const FARPROC proc = GetProcAddress(module_.get(), "IsInternetConnected");
  if (proc == nullptr) {
    error_ = GetLastError();
    return;
  }
  isInternetConnected_ = reinterpret_cast<IsInternetConnectedProc>(reinterpret_cast<void*>(proc));
}

}  // namespace qlx::connect
