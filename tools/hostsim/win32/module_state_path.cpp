/*
 * Provides the Win32 lookups behind the state path: a module's folder from GetModuleFileNameW, the
 * module that holds an address, and environment variables converted to UTF-8.
 */
#include "win32/module_state_path.h"

#include "platform/win32/wide_text.h"
#include "state_path.h"

namespace qlx::hostsim {

using platform::win32::Narrow;
using platform::win32::Widen;

std::string ModuleFolder(HMODULE module) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    // When the call fails, the folder reported is ".".
    if (length == 0) return ".";
    // GetModuleFileNameW truncates and returns the buffer size when the path does not fit, so only
    // a length below the size proves the whole path was read; otherwise the buffer doubles, for
    // example from 260 to 520, and the call repeats.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const size_t slash = path.find_last_of(L"\\/");
  return Narrow(slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash));
}

HMODULE ModuleAt(const void* address) {
  HMODULE module = nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          static_cast<LPCWSTR>(address), &module)) {
    return nullptr;
  }
  return module;
}

std::optional<std::string> EnvironmentValue(const std::wstring& name) {
  const DWORD size = GetEnvironmentVariableW(name.c_str(), nullptr, 0);
  if (size == 0) return std::nullopt;
  std::wstring value(size, L'\0');
  const DWORD length = GetEnvironmentVariableW(name.c_str(), value.data(), size);
  // The first call gave the size including the NUL; the second returns the length without it, and
  // the resize trims the buffer to that length.
  value.resize(length);
  return Narrow(value);
}

std::string ModuleStatePath(HMODULE module) {
  return StatePath(EnvironmentValue(Widen(kStateVariable)), ModuleFolder(module), true);
}

}  // namespace qlx::hostsim
