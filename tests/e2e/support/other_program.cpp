/*
 * Starts Notepad on the given desktop in this program's folder and keeps its process so the
 * destructor can terminate it; pid_ stays 0 when the start failed.
 */
#include "e2e/support/other_program.h"

#include "e2e/support/desktop_process.h"

namespace qlx::e2e {

OtherProgram::OtherProgram(const std::wstring& desktop) {
  DWORD error = ERROR_SUCCESS;
  running_ = StartOnDesktop(L"notepad.exe", desktop, nullptr, 0, error);
  if (running_.process) pid_ = GetProcessId(running_.process.get());
}

OtherProgram::~OtherProgram() {
  if (running_.process) TerminateProcess(running_.process.get(), 0);
}

}  // namespace qlx::e2e
