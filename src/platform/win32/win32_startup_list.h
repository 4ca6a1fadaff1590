#pragma once
#include "platform/startup_list.h"

namespace qlx::platform::win32 {

// The Run key under HKEY_LOCAL_MACHINE. The program is built as a 64-bit process, which sees the
// registry's 64-bit view without asking, so the value lands where Windows reads it at log-on.
class Win32StartupList final : public platform::StartupList {
 public:
  StartupValue Read(std::string_view name) override;
  bool Write(std::string_view name, std::string_view data) override;
  bool Remove(std::string_view name) override;
};

}  // namespace qlx::platform::win32
