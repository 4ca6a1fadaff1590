/*
 * Starts a process through testing::StartProcess, with STARTUPINFOW.lpDesktop naming the
 * scenario's desktop and no handles inherited.
 */
#include "e2e/support/desktop_process.h"

#include "support/win32/process_start.h"
namespace qlx::e2e {

platform::win32::ScopedProcess StartOnDesktop(std::wstring commandLine, const std::wstring& desktop,
                                              const wchar_t* folder, DWORD creationFlags, DWORD& lastError) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // lpDesktop takes a non-const pointer, so the name is copied into a local string that outlives
  // the start call.
  std::wstring desktopName = desktop;
  startup.lpDesktop = desktopName.data();
  PROCESS_INFORMATION process{};
  if (!testing::StartProcess(nullptr, commandLine.data(), FALSE, creationFlags, folder, startup, process)) {
    lastError = GetLastError();
    return {};
  }
  lastError = ERROR_SUCCESS;
  return platform::win32::ScopedProcess(process);
}

}  // namespace qlx::e2e
