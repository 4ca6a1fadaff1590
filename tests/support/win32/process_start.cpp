/*
 * Wraps CreateProcessW in a retry loop that repeats only on ERROR_INTERNAL_ERROR, pausing between
 * tries, and returns the first success or the final error.
 */
#include "support/win32/process_start.h"

namespace qlx::testing {

BOOL StartProcess(const wchar_t* application, wchar_t* commandLine, BOOL inheritHandles, DWORD creationFlags,
                  const wchar_t* folder, STARTUPINFOW& startup, PROCESS_INFORMATION& started) {
  constexpr int kAttempts = 3;
  constexpr DWORD kPauseMs = 200;
  for (int attempt = 1;; ++attempt) {
    if (CreateProcessW(application, commandLine, nullptr, nullptr, inheritHandles, creationFlags, nullptr, folder,
                       &startup, &started)) {
      return TRUE;
    }
    const DWORD error = GetLastError();
    // On the last attempt even the retryable error ends the loop.
    if (error != ERROR_INTERNAL_ERROR || attempt == kAttempts) {
      SetLastError(error);
      return FALSE;
    }
    Sleep(kPauseMs);
  }
}

}  // namespace qlx::testing
