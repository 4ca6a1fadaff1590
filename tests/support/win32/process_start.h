#pragma once
// Process starts for test programs. Wine now and then fails a process start under load with
// ERROR_INTERNAL_ERROR (seen about once in a few thousand starts, in any of the harness's starts); such
// a start is tried again, a few times, a moment later, so that a busy machine never fails a test.
#include <windows.h>

namespace qlx::testing {

// CreateProcessW with no security attributes and the caller's environment; a start refused with
// ERROR_INTERNAL_ERROR is tried up to three times, 200 ms apart. On failure GetLastError() holds the
// last attempt's error.
BOOL StartProcess(const wchar_t* application, wchar_t* commandLine, BOOL inheritHandles, DWORD creationFlags,
                  const wchar_t* folder, STARTUPINFOW& startup, PROCESS_INFORMATION& started);

}  // namespace qlx::testing
