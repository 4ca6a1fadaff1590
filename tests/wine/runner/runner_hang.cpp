// Helper for the runner's tests: a command that never ends. It first writes a partial answer to
// standard output; given a file name, it then appends a byte to that file every 20 ms, so a test can
// see whether it is still alive.
#include <windows.h>

#include "platform/win32/scoped_handles.h"

int wmain(int argc, wchar_t** argv) {
  const char partial[] = "    Status                 : Started";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), partial, sizeof partial - 1, &written, nullptr);
  if (argc < 2) {
    Sleep(INFINITE);
    return 0;
  }
  for (;;) {
    const qlx::platform::win32::ScopedHandle beat(CreateFileW(argv[1], FILE_APPEND_DATA,
                                                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (beat) WriteFile(beat.get(), "x", 1, &written, nullptr);
    Sleep(20);
  }
}
