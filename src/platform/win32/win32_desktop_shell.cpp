#include "platform/win32/win32_desktop_shell.h"

#include <windows.h>

#include <string>

#include "platform/address_routes.h"
#include "platform/win32/desktop_shell_routes.h"

namespace qlx::platform::win32 {
namespace {

// The layout name of US English: its language identifier twice, as eight hexadecimal digits.
constexpr wchar_t kUsEnglishLayout[] = L"00000409";

}  // namespace

bool Win32DesktopShell::OpenAddress(std::string_view url) {
  DesktopShellRoutes routes;
  const AddressRoute route = OpenThroughFirstRoute(routes, url);
  trace_.Report("opening an address", RouteName(route));
  return route != AddressRoute::None;
}

bool Win32DesktopShell::ActivateUsKeyboardLayout() {
  const HKL layout = LoadKeyboardLayoutW(kUsEnglishLayout, KLF_ACTIVATE);
  if (layout == nullptr) return false;
  return ActivateKeyboardLayout(layout, 0) != nullptr;
}

}  // namespace qlx::platform::win32
