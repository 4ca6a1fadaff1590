#include "platform/win32/win32_startup_list.h"

#include <windows.h>

#include <string>
#include <utility>

#include "platform/win32/wide_text.h"

namespace qlx::platform::win32 {
namespace {

constexpr wchar_t kRunKeyPath[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// Owns one open registry key; closes it once. Move-only.
class UniqueRegKey {
 public:
  UniqueRegKey() = default;
  explicit UniqueRegKey(HKEY key) : key_(key) {}
  UniqueRegKey(const UniqueRegKey&) = delete;
  UniqueRegKey& operator=(const UniqueRegKey&) = delete;
  UniqueRegKey(UniqueRegKey&& other) noexcept : key_(std::exchange(other.key_, nullptr)) {}
  UniqueRegKey& operator=(UniqueRegKey&& other) noexcept {
    if (this != &other) {
      Close();
      key_ = std::exchange(other.key_, nullptr);
    }
    return *this;
  }
  ~UniqueRegKey() { Close(); }

  HKEY get() const { return key_; }
  explicit operator bool() const { return key_ != nullptr; }

 private:
  void Close() {
    if (key_) RegCloseKey(key_);
    key_ = nullptr;
  }
  HKEY key_ = nullptr;
};

// The Run key opened as it is; an empty key when it is missing or cannot be opened with `access`.
UniqueRegKey OpenRunKey(REGSAM access) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunKeyPath, 0, access, &key) != ERROR_SUCCESS) return {};
  return UniqueRegKey(key);
}

// The Run key, made when it is missing; an empty key when that fails.
UniqueRegKey CreateRunKey(REGSAM access) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kRunKeyPath, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return {};
  }
  return UniqueRegKey(key);
}

// Text data as stored: the terminating NUL is not always there, and may be followed by more.
std::wstring TextOf(std::wstring data) {
  const std::size_t end = data.find(L'\0');
  if (end != std::wstring::npos) data.resize(end);
  return data;
}

}  // namespace

StartupValue Win32StartupList::Read(std::string_view name) {
  const UniqueRegKey key = OpenRunKey(KEY_QUERY_VALUE);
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
  const UniqueRegKey key = CreateRunKey(KEY_SET_VALUE);
  if (!key) return false;
  const std::wstring text = Widen(data);
  // REG_SZ data counts its terminating NUL.
  const DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
  return RegSetValueExW(key.get(), Widen(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                        bytes) == ERROR_SUCCESS;
}

bool Win32StartupList::Remove(std::string_view name) {
  const UniqueRegKey key = OpenRunKey(KEY_SET_VALUE);
  if (!key) return false;
  const LSTATUS status = RegDeleteValueW(key.get(), Widen(name).c_str());
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

}  // namespace qlx::platform::win32
