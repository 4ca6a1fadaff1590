#pragma once
#include "platform/desktop_shell.h"
#include "platform/win32/win32_trace.h"

namespace qlx::platform::win32 {

// The browser through the desktop shell's "open" verb (the trace says which route it took), the
// keyboard layout through the user's layout list.
class Win32DesktopShell final : public platform::DesktopShell {
 public:
  bool OpenAddress(std::string_view url) override;
  bool ActivateUsKeyboardLayout() override;

 private:
  Win32Trace trace_;
};

}  // namespace qlx::platform::win32
