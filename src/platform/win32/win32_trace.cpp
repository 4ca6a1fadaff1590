#include "platform/win32/win32_trace.h"

#include <windows.h>

#include <new>
#include <string>

#include "platform/win32/wide_text.h"

namespace qlx::platform::win32 {

void Win32Trace::Report(std::string_view where, std::string_view what) {
  try {
    const std::wstring line = L"Quillox: " + Widen(where) + L": " + Widen(what) + L"\n";
    OutputDebugStringW(line.c_str());
  } catch (const std::bad_alloc&) {
    // Composing the line is all that can fail; the report still says that something failed.
    OutputDebugStringW(L"Quillox: a failure was stopped, and there was no memory left to describe it\n");
  }
}

}  // namespace qlx::platform::win32
