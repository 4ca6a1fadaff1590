// Helper for the runner's tests, and the soak's stand-in for netsh: reports the arguments it received
// in the form dumped_arguments.h reads. A program such as netsh sees one of the two lists; text that
// arrives exactly must arrive the same way in both.
#include <windows.h>
#include <shellapi.h>

#include <optional>
#include <string>
#include <string_view>

#include "dumped_arguments.h"
#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_file_system.h"

namespace {

using qlx::platform::win32::Narrow;
using qlx::platform::win32::ScopedHandle;
using qlx::platform::win32::Widen;

void AppendArguments(std::string& out, int count, wchar_t** arguments) {
  for (int i = 1; i < count; ++i) {
    out += Narrow(arguments[i]);
    out += '\0';
  }
}

std::optional<std::wstring> EnvironmentValue(const wchar_t* name) {
  const DWORD needed = GetEnvironmentVariableW(name, nullptr, 0);
  if (needed == 0) return std::nullopt;
  std::wstring value(needed, L'\0');
  const DWORD length = GetEnvironmentVariableW(name, value.data(), needed);
  if (length == 0 || length >= needed) return std::nullopt;
  value.resize(length);
  return value;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  DWORD written = 0;
  return ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

// One write in append mode, so that the runs of a record never interleave or overwrite each other.
bool AppendToFile(const std::wstring& path, std::string_view bytes) {
  const ScopedHandle file(CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
  return file && WriteAll(file.get(), bytes);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::string report;
  AppendArguments(report, argc, argv);
  report += qlx::testing::kShellListMark;
  int count = 0;
  const qlx::platform::win32::ScopedLocalMemory<wchar_t*> split(CommandLineToArgvW(GetCommandLineW(), &count));
  if (!split) return 2;
  AppendArguments(report, count, split.get());

  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  const std::optional<std::wstring> record = EnvironmentValue(qlx::testing::kDumpRecordVariable);
  if (!record) return WriteAll(out, report) ? 0 : 1;

  report += qlx::testing::kRunEndMark;
  if (!AppendToFile(*record, report)) return 3;
  const std::optional<std::wstring> answerFile = EnvironmentValue(qlx::testing::kDumpAnswerVariable);
  if (!answerFile) return 0;
  qlx::platform::win32::Win32FileSystem files;
  const std::optional<std::string> answer = files.ReadFile(Narrow(*answerFile));
  if (!answer) return 4;
  return WriteAll(out, *answer) ? 0 : 1;
}
