#include "app/win32/command_line.h"

#include <windows.h>
#include <shellapi.h>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform::win32 {

std::optional<std::string> FirstArgumentOf(const wchar_t* commandLine) {
  // An empty line would make the parser answer with the program's own path instead.
  if (commandLine == nullptr || *commandLine == L'\0') return std::nullopt;
  int count = 0;
  const ScopedLocalMemory<LPWSTR> words(CommandLineToArgvW(commandLine, &count));
  if (!words) return std::nullopt;
  if (count < 2) return std::nullopt;
  return Narrow(words.get()[1]);
}

}  // namespace qlx::platform::win32
