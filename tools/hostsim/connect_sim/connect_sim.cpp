// connect.dll as the simulator provides it: the Internet is reachable exactly when the hostsim
// state says so. It reads the same state file as the simulated console tools.
#include <windows.h>

#include <chrono>
#include <string>

#include "platform/win32/wide_text.h"
#include "state_file.h"
#include "state_path.h"

namespace {

using qlx::platform::win32::Narrow;

std::string ThisLibraryFolder() {
  HMODULE module = nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCWSTR>(&ThisLibraryFolder), &module)) {
    return ".";
  }
  wchar_t path[MAX_PATH * 4];
  const DWORD length = GetModuleFileNameW(module, path, static_cast<DWORD>(std::size(path)));
  if (length == 0 || length >= std::size(path)) return ".";
  std::wstring full(path, length);
  const size_t slash = full.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::string(".") : Narrow(full.substr(0, slash));
}

std::optional<std::string> StateVariable() {
  wchar_t value[MAX_PATH * 4];
  const DWORD length = GetEnvironmentVariableW(L"HOSTSIM_STATE", value, static_cast<DWORD>(std::size(value)));
  if (length == 0 || length >= std::size(value)) return std::nullopt;
  return Narrow(std::wstring(value, length));
}

}  // namespace

// 0 when the simulated Internet is reachable; 1 when it is not or the state cannot be read.
extern "C" int IsInternetConnected() {
  try {
    // The program asks on its window thread, so a state file locked for long counts as no answer.
    qlx::hostsim::StateFile file(qlx::hostsim::StatePath(StateVariable(), ThisLibraryFolder(), true),
                                 std::chrono::milliseconds(500));
    qlx::hostsim::HostState state;
    if (!file.Read(&state, nullptr)) return 1;
    return state.internet ? 0 : 1;
  } catch (...) {
    return 1;
  }
}
