#include "e2e/package/process_tree.h"

#include <windows.h>

#include <chrono>
#include <optional>

#include "e2e/support/desktop_process.h"
#include "platform/win32/kill_on_close_job.h"
#include "platform/win32/scoped_handles.h"

namespace qlx::e2e {

using platform::win32::ScopedHandle;
using platform::win32::ScopedProcess;

namespace {

// How many processes of the job still run; nothing when the job cannot be asked.
std::optional<DWORD> ActiveProcessesOf(HANDLE job) {
  JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
  if (!QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &accounting, sizeof accounting, nullptr)) {
    return std::nullopt;
  }
  return accounting.ActiveProcesses;
}

bool TreeEnded(HANDLE job, HANDLE program) {
  return WaitForSingleObject(program, 0) == WAIT_OBJECT_0 && ActiveProcessesOf(job) == DWORD{0};
}

}  // namespace

TreeRun RunProcessTree(const std::wstring& commandLine, const std::wstring& desktop, const std::wstring& folder,
                       unsigned limitMs) {
  TreeRun run;
  // Whatever is left when the run ends with the scenario goes with it.
  const ScopedHandle job = platform::win32::MakeKillOnCloseJob();
  if (!job) return run;

  const auto begin = std::chrono::steady_clock::now();
  // Suspended until it is in the job, so that nothing it starts can escape it.
  DWORD error = ERROR_SUCCESS;
  const ScopedProcess process = StartOnDesktop(commandLine, desktop, folder.c_str(), CREATE_SUSPENDED, error);
  if (!process.process) return run;
  if (!AssignProcessToJobObject(job.get(), process.process.get())) {
    TerminateProcess(process.process.get(), 255);
    return run;
  }
  ResumeThread(process.thread.get());

  const auto deadline = begin + std::chrono::milliseconds(limitMs);
  while (!TreeEnded(job.get(), process.process.get()) && std::chrono::steady_clock::now() < deadline) Sleep(100);
  run.ended = TreeEnded(job.get(), process.process.get());
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process.process.get(), &code);
  run.exitCode = code;
  return run;
}

}  // namespace qlx::e2e
