#include "platform/win32/module_path.h"

#include <windows.h>

#include <vector>

namespace qlx::platform::win32 {

std::wstring OwnExecutablePath() {
  // A path may be longer than MAX_PATH; a full buffer means the path was cut, so try a larger one.
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) return std::wstring(buffer.data(), length);
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace qlx::platform::win32
