#include "support/win32/uidriver_client.h"

#include <windows.h>

#include <thread>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"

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

// Reads a pipe to its end on a thread of its own, so a full pipe never stalls the driver.
class PipeReader {
 public:
  explicit PipeReader(HANDLE readEnd) : handle_(readEnd), thread_([this] { Run(); }) {}
  ~PipeReader() {
    if (thread_.joinable()) thread_.join();
  }
  PipeReader(const PipeReader&) = delete;
  PipeReader& operator=(const PipeReader&) = delete;
  std::string Finish() {
    thread_.join();
    return std::move(bytes_);
  }

 private:
  void Run() {
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(handle_.get(), buffer, sizeof buffer, &read, nullptr) && read > 0) bytes_.append(buffer, read);
  }

  ScopedHandle handle_;
  std::string bytes_;
  std::thread thread_;
};

struct Pipe {
  ScopedHandle read;
  ScopedHandle write;  // inherited by the driver
};

Pipe MakePipe() {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE read = nullptr;
  HANDLE write = nullptr;
  if (!CreatePipe(&read, &write, &inherit, 0)) return {};
  SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
  return Pipe{ScopedHandle(read), ScopedHandle(write)};
}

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

  Pipe out = MakePipe();
  Pipe err = MakePipe();
  if (!out.read || !err.read) {
    run.err = "cannot make pipes";
    return run;
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nullptr;
  startup.hStdOutput = out.write.get();
  startup.hStdError = err.write.get();
  std::wstring desktopName = desktop;
  if (!desktopName.empty()) startup.lpDesktop = desktopName.data();
  PROCESS_INFORMATION started{};
  // No console: the driver talks only through the pipes, and a console would cost a process more.
  if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr, nullptr,
                      &startup, &started)) {
    run.err = "cannot start " + Narrow(path) + " (error " + std::to_string(GetLastError()) + ")";
    return run;
  }
  const ScopedProcess driver(started);
  const HANDLE process = driver.process.get();
  // Our copies of the write ends must go, or the readers never see the end of the pipes.
  out.write.Reset();
  err.write.Reset();
  PipeReader outReader(out.read.Release());
  PipeReader errReader(err.read.Release());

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
  run.out = outReader.Finish();
  run.err = errReader.Finish();
  // What the driver posted (clicks, keys) or sent without waiting (tray messages) is handled now.
  PumpPendingMessages();
  return run;
}

}  // namespace qlx::testing
