#include "platform/win32/win32_desktop_shell.h"

#include <windows.h>
#include <shellapi.h>

#include <string>

#include "platform/win32/wide_text.h"

namespace qlx::platform::win32 {
namespace {

// The layout name of US English: its language identifier twice, as eight hexadecimal digits.
constexpr wchar_t kUsEnglishLayout[] = L"00000409";

}  // namespace

bool Win32DesktopShell::OpenAddress(std::string_view url) {
  const std::wstring address = Widen(url);
  const HINSTANCE result = ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  // The result is an error code in a handle's clothing: above 32 means started.
  return reinterpret_cast<INT_PTR>(result) > 32;
}

bool Win32DesktopShell::ActivateUsKeyboardLayout() {
  const HKL layout = LoadKeyboardLayoutW(kUsEnglishLayout, KLF_ACTIVATE);
  if (layout == nullptr) return false;
  return ActivateKeyboardLayout(layout, 0) != nullptr;
}

}  // namespace qlx::platform::win32
