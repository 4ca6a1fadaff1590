#include "platform/win32/win32_startup_list.h"

#include <windows.h>

#include <string>
#include <utility>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform::win32 {
namespace {

constexpr wchar_t kRunKeyPath[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The Run key opened as it is; an empty key when it is missing or cannot be opened with `access`.
ScopedKey OpenRunKey(REGSAM access) {
  ScopedKey key;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunKeyPath, 0, access, key.Receive()) != ERROR_SUCCESS) return {};
  return key;
}

// The Run key, made when it is missing; an empty key when that fails.
ScopedKey CreateRunKey(REGSAM access) {
  ScopedKey key;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kRunKeyPath, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr,
                      key.Receive(), nullptr) != ERROR_SUCCESS) {
    return {};
  }
  return key;
}

// Text data as stored: the terminating NUL is not always there, and may be followed by more.
std::wstring TextOf(std::wstring data) {
  const std::size_t end = data.find(L'\0');
  if (end != std::wstring::npos) data.resize(end);
  return data;
}

}  // namespace

StartupValue Win32StartupList::Read(std::string_view name) {
  const ScopedKey key = OpenRunKey(KEY_QUERY_VALUE);
  if (!key) return {StartupValue::State::Unavailable, {}};
  const std::wstring valueName = Widen(name);
  // The value may grow between asking its size and reading it; then ask again.
  for (;;) {
    DWORD type = REG_NONE;
    DWORD size = 0;
    LSTATUS status = RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, nullptr, &size);
    if (status == ERROR_FILE_NOT_FOUND) return {StartupValue::State::Absent, {}};
    // The key is open for reading, so any other refusal means the list cannot be read at all.
    if (status != ERROR_SUCCESS) return {StartupValue::State::Unavailable, {}};
    if (type != REG_SZ && type != REG_EXPAND_SZ) return {StartupValue::State::Present, {}};

    std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
    DWORD readSize = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    status = RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                              &readSize);
    if (status == ERROR_MORE_DATA) continue;
    if (status == ERROR_FILE_NOT_FOUND) return {StartupValue::State::Absent, {}};
    if (status != ERROR_SUCCESS) return {StartupValue::State::Unavailable, {}};
    if (type != REG_SZ && type != REG_EXPAND_SZ) return {StartupValue::State::Present, {}};
    data.resize(readSize / sizeof(wchar_t));
    return {StartupValue::State::Present, Narrow(TextOf(std::move(data)))};
  }
}

bool Win32StartupList::Write(std::string_view name, std::string_view data) {
  const ScopedKey key = CreateRunKey(KEY_SET_VALUE);
  if (!key) return false;
  const std::wstring text = Widen(data);
  // REG_SZ data counts its terminating NUL.
  const DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
  return RegSetValueExW(key.get(), Widen(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                        bytes) == ERROR_SUCCESS;
}

bool Win32StartupList::Remove(std::string_view name) {
  const ScopedKey key = OpenRunKey(KEY_SET_VALUE);
  if (!key) return false;
  const LSTATUS status = RegDeleteValueW(key.get(), Widen(name).c_str());
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

}  // namespace qlx::platform::win32
