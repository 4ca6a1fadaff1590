// uidriver.exe: a console program that test scripts run to find, read and work the windows of the
// program under test. Answers go to standard output as UTF-8, reasons for failures to standard error.
#include <windows.h>

#include <string>
#include <vector>

#include "driver.h"
#include "platform/win32/wide_text.h"

namespace {

void WriteAll(DWORD which, const std::string& bytes) {
  HANDLE handle = GetStdHandle(which);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE || bytes.empty()) return;
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) {
    // A console gets the characters themselves, whatever its code page.
    std::wstring wide = qlx::platform::win32::Widen(bytes);
    DWORD written = 0;
    WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    return;
  }
  // Pipes and files get the UTF-8 bytes unchanged.
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &written, nullptr) ||
        written == 0) {
      return;
    }
    done += written;
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) words.push_back(qlx::platform::win32::Narrow(argv[i]));
  std::string out;
  std::string err;
  int code = qlx::uidriver::RunDriver(words, out, err);
  WriteAll(STD_OUTPUT_HANDLE, out);
  if (!err.empty()) WriteAll(STD_ERROR_HANDLE, "uidriver: " + err + "\n");
  return code;
}
