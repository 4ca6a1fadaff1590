#pragma once
#include "platform/desktop_shell.h"

namespace qlx::platform::win32 {

// The browser through the shell's "open" verb, the keyboard layout through the user's layout list.
class Win32DesktopShell final : public platform::DesktopShell {
 public:
  bool OpenAddress(std::string_view url) override;
  bool ActivateUsKeyboardLayout() override;
};

}  // namespace qlx::platform::win32
