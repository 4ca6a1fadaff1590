// Helper for the runner's tests: writes a known set of bytes to standard output, unconverted.
#include <windows.h>

#include "emitted_bytes.h"

int wmain() {
  const std::string bytes = qlx::testing::EmittedBytes();
  DWORD written = 0;
  const BOOL ok = WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()),
                            &written, nullptr);
  return ok && written == bytes.size() ? 0 : 1;
}
