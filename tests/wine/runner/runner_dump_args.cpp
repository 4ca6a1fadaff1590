// Helper for the runner's tests: writes the arguments it received to standard output as UTF-8, each
// followed by a NUL byte: first as the C runtime handed them to wmain, then, after a line with a
// single 0x01 byte, as CommandLineToArgvW splits the raw command line. A program such as netsh sees
// one of the two; text that arrives exactly must arrive the same way in both.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"

namespace {

void AppendArguments(std::string& out, int count, wchar_t** arguments) {
  for (int i = 1; i < count; ++i) {
    out += qlx::platform::win32::Narrow(arguments[i]);
    out += '\0';
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::string out;
  AppendArguments(out, argc, argv);
  out += "\x01\n";
  int count = 0;
  const qlx::platform::win32::ScopedLocalMemory<wchar_t*> split(CommandLineToArgvW(GetCommandLineW(), &count));
  if (!split) return 2;
  AppendArguments(out, count, split.get());
  DWORD written = 0;
  const BOOL ok =
      WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), out.data(), static_cast<DWORD>(out.size()), &written, nullptr);
  return ok && written == out.size() ? 0 : 1;
}
