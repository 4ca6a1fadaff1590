#include "support/win32/uidriver_client.h"

#include <windows.h>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"
#include "support/win32/process_start.h"

namespace qlx::testing {

using platform::win32::Narrow;
using platform::win32::ScopedHandle;
using platform::win32::ScopedProcess;
using platform::win32::Widen;

std::wstring QuoteArgument(std::wstring_view argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring_view::npos) {
    return std::wstring(argument);
  }
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes count only before a quote: there each one is doubled, and the quote escaped.
    if (c == L'"') {
      quoted.append(backslashes * 2 + 1, L'\\');
    } else {
      quoted.append(backslashes, L'\\');
    }
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');  // they stand before the closing quote
  quoted += L'"';
  return quoted;
}

void PumpPendingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void PumpMessagesFor(unsigned ms) {
  DWORD start = GetTickCount();
  while (true) {
    PumpPendingMessages();
    DWORD elapsed = GetTickCount() - start;
    if (elapsed >= ms) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, ms - elapsed, QS_ALLINPUT);
  }
}

namespace {

std::wstring DriverPath() {
  std::wstring path(MAX_PATH, L'\0');
  while (true) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return path.substr(0, path.find_last_of(L"\\/") + 1) + L"uidriver.exe";
}

// Where the driver writes an answer: a scratch file rather than a pipe. A driver can be the first
// process on a desktop that Wine has closed, and Wine then starts the desktop's manager from it; the
// manager inherits the driver's output handles and keeps them as long as the desktop lives. A pipe
// would then never end, and its reader would wait for good; a file is simply read once the driver
// has ended. The file goes when the last handle to it does.
class AnswerFile {
 public:
  AnswerFile() {
    wchar_t folder[MAX_PATH + 1];
    wchar_t path[MAX_PATH + 1];
    if (GetTempPathW(MAX_PATH + 1, folder) == 0 || GetTempFileNameW(folder, L"qdr", 0, path) == 0) return;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file != INVALID_HANDLE_VALUE) handle_ = ScopedHandle(file);
  }
  // Inherited by the driver; null when the file could not be made.
  HANDLE Handle() const { return handle_.get(); }
  // What was written, from the start (the driver shared this handle's position).
  std::string Read() const {
    std::string bytes;
    if (!handle_ || SetFilePointer(handle_.get(), 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return bytes;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(handle_.get(), buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
    return bytes;
  }

 private:
  ScopedHandle handle_;
};

}  // namespace

DriverRun RunUiDriver(const std::vector<std::string>& words, unsigned limitMs) {
  return RunUiDriverOnDesktop(L"", words, limitMs);
}

DriverRun RunUiDriverOnDesktop(const std::wstring& desktop, const std::vector<std::string>& words,
                               unsigned limitMs) {
  DriverRun run;
  std::wstring path = DriverPath();
  std::wstring commandLine = QuoteArgument(path);
  for (const std::string& word : words) commandLine += L" " + QuoteArgument(Widen(word));

  AnswerFile out;
  AnswerFile err;
  if (!out.Handle() || !err.Handle()) {
    run.err = "cannot make the answer files";
    return run;
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nullptr;
  startup.hStdOutput = out.Handle();
  startup.hStdError = err.Handle();
  std::wstring desktopName = desktop;
  if (!desktopName.empty()) startup.lpDesktop = desktopName.data();
  PROCESS_INFORMATION started{};
  // No console: the driver talks only through its answer files, and a console would cost a process more.
  if (!StartProcess(path.c_str(), commandLine.data(), TRUE, DETACHED_PROCESS, nullptr, startup, started)) {
    run.err = "cannot start " + Narrow(path) + " (error " + std::to_string(GetLastError()) + ")";
    return run;
  }
  const ScopedProcess driver(started);
  const HANDLE process = driver.process.get();
  DWORD start = GetTickCount();
  HANDLE waitFor = process;
  while (true) {
    DWORD elapsed = GetTickCount() - start;
    if (elapsed >= limitMs) {
      TerminateProcess(process, 255);
      WaitForSingleObject(process, INFINITE);
      run.timedOut = true;
      break;
    }
    DWORD woke = MsgWaitForMultipleObjects(1, &waitFor, FALSE, limitMs - elapsed, QS_ALLINPUT);
    if (woke == WAIT_OBJECT_0) break;
    PumpPendingMessages();
  }
  DWORD code = 0;
  GetExitCodeProcess(process, &code);
  run.exitCode = run.timedOut ? -1 : static_cast<int>(code);
  run.out = out.Read();
  run.err = err.Read();
  // What the driver posted (clicks, keys) or sent without waiting (tray messages) is handled now.
  PumpPendingMessages();
  return run;
}

}  // namespace qlx::testing
