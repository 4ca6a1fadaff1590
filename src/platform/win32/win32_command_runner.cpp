#include "platform/win32/win32_command_runner.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <new>

#include "platform/win32/kill_on_close_job.h"
#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/answering_wait.h"

namespace qlx::platform::win32 {
namespace {

// A stopped command's processes normally vanish at once; this only guards against a stuck one.
constexpr ULONGLONG kStopWaitMs = 5000;
constexpr DWORD kStoppedExitCode = 1;

// The system directory, ending in a backslash; empty when the system does not say. The interpreter
// and every tool a command names run from there by full path, so that nothing of the same name beside
// the program, in the working directory or along PATH can stand in for them.
std::wstring SystemFolder() {
  UINT needed = GetSystemDirectoryW(nullptr, 0);
  if (needed == 0) return {};
  std::wstring folder(needed, L'\0');
  UINT length = GetSystemDirectoryW(folder.data(), needed);
  if (length == 0 || length >= needed) return {};
  folder.resize(length);
  if (folder.back() != L'\\') folder.push_back(L'\\');
  return folder;
}

// A command that ended by itself may have opened a window in a process of its own (the control
// panel does); closing the job must not take that window away.
void LetJobProcessesOutliveHandle(HANDLE job) {
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
}

// The attribute that has CreateProcess put the new process into jobs before it runs its first
// instruction (Windows 10 and later). Spelt out: the headers offer it only to programs built for
// Windows 10 alone.
constexpr DWORD_PTR kJobListAttribute = ProcThreadAttributeValue(13, FALSE, TRUE, FALSE);

// An attribute list that names one job, for CreateProcess through STARTUPINFOEX. Empty where the
// system does not know the attribute. Neither copied nor moved: the list points at its own member.
class JobAttribute {
 public:
  explicit JobAttribute(HANDLE job) : job_(job) {
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    if (size == 0) return;
    storage_ = std::make_unique<unsigned char[]>(size);
    auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage_.get());
    if (!InitializeProcThreadAttributeList(list, 1, 0, &size)) return;
    list_ = list;
    if (!UpdateProcThreadAttribute(list_, 0, kJobListAttribute, &job_, sizeof job_, nullptr, nullptr)) Clear();
  }
  JobAttribute(const JobAttribute&) = delete;
  JobAttribute& operator=(const JobAttribute&) = delete;
  ~JobAttribute() { Clear(); }

  LPPROC_THREAD_ATTRIBUTE_LIST get() const { return list_; }

 private:
  void Clear() {
    if (list_) DeleteProcThreadAttributeList(list_);
    list_ = nullptr;
  }

  HANDLE job_;
  std::unique_ptr<unsigned char[]> storage_;
  LPPROC_THREAD_ATTRIBUTE_LIST list_ = nullptr;
};

bool JobHasProcesses(HANDLE job) {
  JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
  if (!QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &accounting, sizeof accounting,
                                 nullptr)) {
    return false;
  }
  return accounting.ActiveProcesses != 0;
}

void StopCommand(HANDLE job, HANDLE process) {
  if (job) {
    TerminateJobObject(job, kStoppedExitCode);
  } else {
    TerminateProcess(process, kStoppedExitCode);
  }
  // The output file is emptied afterwards; every process that holds it must be gone first, or a last
  // write could land after the truncation.
  const ULONGLONG start = GetTickCount64();
  WaitForSingleObject(process, static_cast<DWORD>(kStopWaitMs));
  while (job && JobHasProcesses(job) && GetTickCount64() - start < kStopWaitMs) Sleep(10);
}

}  // namespace

Win32CommandRunner::Win32CommandRunner(std::string dataDirectory, const TerminationFlag& terminating)
    : dataDirectory_(std::move(dataDirectory)), terminating_(terminating) {}

CommandOutcome Win32CommandRunner::RunCommand(std::string_view commandLine, std::string_view outputName,
                                              int showCommand) {
  try {
    return Run(commandLine, outputName, showCommand);
  } catch (const std::bad_alloc&) {
    // The texts of the command line and the paths are all that allocate. A command already started
    // dies with its job as the handles close.
    return CommandOutcome::LaunchFailed;
  }
}

CommandOutcome Win32CommandRunner::Run(std::string_view commandLine, std::string_view outputName,
                                       int showCommand) {
  lastJobEntry_ = JobEntry::None;
  if (terminating_.IsSet()) {
    EmptyOutputFile(outputName);
    return CommandOutcome::Cancelled;
  }
  const std::wstring systemFolder = SystemFolder();
  const std::wstring interpreter =
      !interpreterPath_.empty() ? Widen(interpreterPath_) : systemFolder.empty() ? std::wstring() : systemFolder + L"cmd.exe";
  // /d: no AutoRun command from the registry runs first; one that changes the directory would send
  // the output somewhere else. /v:off: delayed expansion, when the registry turns it on, would expand
  // !NAME! in escaped user text and strip its carets a second time. /s with the whole command in
  // quotes: the interpreter takes off exactly those two, whatever quotes the command has inside (the
  // tool's quoted path, an adapter's quoted name).
  std::wstring line = L"\"" + interpreter + L"\" /d /v:off /s /c \"" +
                      Widen(SystemToolCommandLine(RedirectedCommandLine(commandLine, outputName), Narrow(systemFolder))) +
                      L"\"";
  const std::wstring directory = Widen(dataDirectory_);

  if (interpreter.empty() || systemFolder.empty()) {
    EmptyOutputFile(outputName);
    return CommandOutcome::LaunchFailed;
  }

  STARTUPINFOEXW startup{};
  startup.StartupInfo.cb = sizeof startup.StartupInfo;
  startup.StartupInfo.dwFlags = STARTF_USESHOWWINDOW;
  startup.StartupInfo.wShowWindow = static_cast<WORD>(showCommand);
  const DWORD flags = showCommand == SW_HIDE ? CREATE_NO_WINDOW : CREATE_NEW_CONSOLE;
  const auto create = [&](DWORD moreFlags) {
    PROCESS_INFORMATION created{};
    if (!CreateProcessW(interpreter.c_str(), line.data(), nullptr, nullptr, FALSE, flags | moreFlags, nullptr,
                        directory.c_str(), &startup.StartupInfo, &created)) {
      return ScopedProcess();
    }
    return ScopedProcess(created);
  };

  // Every process the command starts must be in the job too, so the interpreter is in it before it
  // runs. Created straight into the job where the system can do that, this program dying at any moment
  // leaves nothing behind.
  ScopedHandle job = MakeKillOnCloseJob();
  ScopedProcess command;
  if (job && joinJobAtCreation_) {
    const JobAttribute attribute(job.get());
    if (attribute.get()) {
      startup.StartupInfo.cb = sizeof startup;
      startup.lpAttributeList = attribute.get();
      command = create(EXTENDED_STARTUPINFO_PRESENT);
      startup.StartupInfo.cb = sizeof startup.StartupInfo;
      startup.lpAttributeList = nullptr;
      if (command.process) lastJobEntry_ = JobEntry::AtCreation;
    }
  }
  if (!command.process) {
    // Otherwise it joins while still suspended. Where joining is refused (an older system that runs
    // this program inside a job of its own), only the interpreter itself can be stopped.
    command = create(CREATE_SUSPENDED);
    if (!command.process) {
      EmptyOutputFile(outputName);
      return CommandOutcome::LaunchFailed;
    }
    if (job && !AssignProcessToJobObject(job.get(), command.process.get())) job.Reset();
    if (job) lastJobEntry_ = JobEntry::AfterCreation;
    if (ResumeThread(command.thread.get()) == static_cast<DWORD>(-1)) {
      StopCommand(job.get(), command.process.get());
      EmptyOutputFile(outputName);
      return CommandOutcome::LaunchFailed;
    }
  }
  const HANDLE process = command.process.get();

  const AnsweringWaitEnd end = WaitAnswering(process, timeoutMs_, &terminating_);
  if (end == AnsweringWaitEnd::Signalled) {
    if (job) LetJobProcessesOutliveHandle(job.get());
    return CommandOutcome::Completed;
  }
  StopCommand(job.get(), process);
  EmptyOutputFile(outputName);
  return end == AnsweringWaitEnd::TimedOut ? CommandOutcome::TimedOut : CommandOutcome::Cancelled;
}

void Win32CommandRunner::EmptyOutputFile(std::string_view outputName) const {
  if (outputName.empty()) return;
  std::string path = dataDirectory_;
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path.push_back('\\');
  path.append(outputName);
  const std::wstring widePath = Widen(path);
  // A process of the stopped command may let go of the file a moment late.
  const ULONGLONG start = GetTickCount64();
  for (;;) {
    ScopedHandle file(CreateFileW(widePath.c_str(), GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    const DWORD error = GetLastError();
    if (file || error != ERROR_SHARING_VIOLATION || GetTickCount64() - start >= kStopWaitMs) return;
    Sleep(20);
  }
}

}  // namespace qlx::platform::win32
