/*
 * Runs a console program with its standard output and standard error joined into one inheritable
 * pipe, drains that pipe on a second thread while waiting for the process, and decodes what was
 * read from the OEM code page. The drain thread must run during the wait, because a program that
 * fills the pipe would otherwise block and never end. A program killed at the limit reports -1
 * whatever its own exit code was.
 */
#include "e2e/support/console_program.h"

#include <windows.h>

#include <thread>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"
#include "support/win32/process_start.h"
#include "support/win32/uidriver_client.h"

namespace qlx::e2e {

using platform::win32::Narrow;
using platform::win32::ScopedHandle;
using platform::win32::ScopedProcess;
using platform::win32::Widen;

ConsoleRun RunConsoleProgram(const std::string& program, const std::vector<std::string>& arguments,
                             unsigned limitMs) {
  ConsoleRun run;
  std::wstring commandLine = testing::QuoteArgument(Widen(program));
  for (const std::string& argument : arguments) commandLine += L" " + testing::QuoteArgument(Widen(argument));

  // The pipe's handles are made inheritable so the child receives the write end. The read end's
  // flag is cleared next, so the child holds no reader and the pipe can close once the writers are
  // gone.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return run;
  ScopedHandle reader(readEnd);
  ScopedHandle writer(writeEnd);
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writer.get();
  startup.hStdError = writer.get();
  PROCESS_INFORMATION started{};
  if (!testing::StartProcess(nullptr, commandLine.data(), TRUE, CREATE_NO_WINDOW, nullptr, startup, started)) {
    run.output = "cannot start " + program + " (error " + std::to_string(GetLastError()) + ")";
    return run;
  }
  const ScopedProcess command(started);
  const HANDLE process = command.process.get();
  // Our copy of the write end must go, or the reader never sees the end of the pipe.
  writer.Reset();

  std::string bytes;
  std::thread drain([&] {
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(reader.get(), buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
  });
  // On timeout the process is ended with code 255 and awaited, so the pipe's last writer is gone
  // and the drain thread's ReadFile returns.
  const bool ended = WaitForSingleObject(process, limitMs) == WAIT_OBJECT_0;
  if (!ended) {
    TerminateProcess(process, 255);
    WaitForSingleObject(process, INFINITE);
  }
  drain.join();
  DWORD code = 0;
  GetExitCodeProcess(process, &code);
  run.exitCode = ended ? static_cast<int>(code) : -1;

  // Console programs print in the OEM code page when their output is not a console.
  const int length = MultiByteToWideChar(CP_OEMCP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_OEMCP, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), length);
  run.output = Narrow(wide);
  return run;
}

}  // namespace qlx::e2e
