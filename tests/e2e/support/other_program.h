#pragma once
// Another program's window on a scenario's desktop: Wine's own Notepad, which a scenario can put over
// the program's window, or show and hide to learn when the shell has caught up with the windows.
#include <windows.h>

#include <string>

#include "platform/win32/scoped_handles.h"

namespace qlx::e2e {

class OtherProgram {
 public:
  // Starts Notepad on `desktop`; Started() says whether it could.
  explicit OtherProgram(const std::wstring& desktop);
  ~OtherProgram();
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  bool Started() const { return static_cast<bool>(running_.process); }
  std::string PidText() const { return std::to_string(pid_); }

 private:
  platform::win32::ScopedProcess running_;
  DWORD pid_ = 0;
};

}  // namespace qlx::e2e
