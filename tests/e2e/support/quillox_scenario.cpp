#include "e2e/support/quillox_scenario.h"

#include <tlhelp32.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <utility>

#include "platform/win32/kill_on_close_job.h"
#include "platform/win32/module_path.h"
#include "platform/win32/wide_text.h"
#include "e2e/support/build_paths.h"
#include "e2e/support/desktop_process.h"
#include "e2e/support/shown_captions.h"

namespace qlx::e2e {

using platform::win32::Narrow;
using platform::win32::ScopedHandle;
using platform::win32::ScopedProcess;
using platform::win32::Widen;

namespace {

std::wstring EnvironmentValue(const wchar_t* name, bool* present) {
  const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  *present = size > 0;
  if (size == 0) return {};
  std::wstring value(size, L'\0');
  const DWORD length = GetEnvironmentVariableW(name, value.data(), size);
  value.resize(length);
  return value;
}

std::string FreshWorkFolder() {
  wchar_t temp[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "-" + test->name();
  // A parameterized test's names hold '/', which would make nested folders that outlive the scenario.
  std::replace(name.begin(), name.end(), '/', '-');
  return Narrow(std::wstring(temp, length)) + "qlx-e2e-" + std::to_string(GetCurrentProcessId()) + "-" + name + "-" +
         std::to_string(GetTickCount64());
}

// Wine starts the program that manages a desktop from the first process that uses it, and that
// program inherits what the process lets its children inherit. The driver hands its children the
// ends of its output pipes, which would then never close; so each desktop is first brought up by a
// driver run that inherits nothing, and that waits for the desktop's taskbar.
// A driver run on `desktop` that inherits nothing; an empty process when it cannot be started.
ScopedProcess StartDriverAlone(const std::wstring& desktop, const std::wstring& arguments) {
  const std::wstring own = platform::win32::OwnExecutablePath();
  const std::wstring driver = own.substr(0, own.find_last_of(L"\\/") + 1) + L"uidriver.exe";
  DWORD error = ERROR_SUCCESS;
  ScopedProcess started =
      StartOnDesktop(testing::QuoteArgument(driver) + L" " + arguments, desktop, nullptr, DETACHED_PROCESS, error);
  if (!started.process) ADD_FAILURE() << "cannot start the driver (error " << error << ")";
  return started;
}

void BringUpDesktop(const std::wstring& desktop) {
  const ScopedProcess running = StartDriverAlone(desktop, L"wait --timeout 60000 find --class Shell_TrayWnd");
  ASSERT_TRUE(running.process);
  ASSERT_EQ(WaitForSingleObject(running.process.get(), 90000), WAIT_OBJECT_0) << "the desktop did not come up";
  DWORD code = 1;
  GetExitCodeProcess(running.process.get(), &code);
  ASSERT_EQ(code, 0u) << "the desktop has no taskbar";
}

// QLX_E2E_DRIVER_LOG names a file that gets a line for every driver run, program start and scenario
// end: when a scenario fails now and then, the lines before it tell what the desktop and the program
// were doing.
void AppendToRunLog(std::string line) {
  static const std::wstring logPath = [] {
    bool present = false;
    return EnvironmentValue(L"QLX_E2E_DRIVER_LOG", &present);
  }();
  if (logPath.empty()) return;
  std::replace(line.begin(), line.end(), '\n', ' ');
  std::replace(line.begin(), line.end(), '\r', ' ');
  std::ofstream log(std::filesystem::path(logPath), std::ios::app | std::ios::binary);
  log << GetTickCount64() << "\t" << GetCurrentProcessId() << "\t" << line << "\n";
}

}  // namespace

Desktop DesktopOfSize(int width, int height) {
  const std::wstring size = std::to_wstring(width) + L"x" + std::to_wstring(height);
  // Each test program has desktops of its own, which it keeps up until it ends (EnsureDesktop): Wine
  // closes a desktop about a second after the last process on it has ended, and a process that comes
  // to it while it closes can wait for good without a window; a test program never meets a desktop
  // that another one left behind.
  Desktop desktop{L"qlx-e2e-" + std::to_wstring(GetCurrentProcessId()) + L"-" + size, width, height};
  // Wine sizes a new desktop from this value, and gives it a taskbar (with its notification area)
  // when the desktop's key says so.
  const std::wstring desktops = L"Software\\Wine\\Explorer\\Desktops";
  RegSetKeyValueW(HKEY_CURRENT_USER, desktops.c_str(), desktop.name.c_str(), REG_SZ, size.c_str(),
                  static_cast<DWORD>((size.size() + 1) * sizeof(wchar_t)));
  const DWORD enableShell = 1;
  RegSetKeyValueW(HKEY_CURRENT_USER, (desktops + L"\\" + desktop.name).c_str(), L"EnableShell", REG_DWORD,
                  &enableShell, sizeof enableShell);
  return desktop;
}

std::optional<DWORD> RunningProgram::WaitForExit(unsigned timeoutMs) const {
  if (WaitForSingleObject(process_.get(), timeoutMs) != WAIT_OBJECT_0) return std::nullopt;
  DWORD code = 0;
  GetExitCodeProcess(process_.get(), &code);
  return code;
}

void RunningProgram::Kill() {
  if (WaitForSingleObject(process_.get(), 0) == WAIT_OBJECT_0) return;
  TerminateProcess(process_.get(), 255);
  WaitForSingleObject(process_.get(), 10000);
  EndOrphansOf(process_.get(), pid_);
}

namespace {

// When the process was made; zero when that cannot be read.
ULONGLONG CreationTimeOf(HANDLE process) {
  FILETIME created{}, exited{}, kernel{}, user{};
  if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
  return (static_cast<ULONGLONG>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

}  // namespace

// A command the program was starting when it was ended can outlive it: one created suspended and not
// yet in the program's kill-on-close job stays suspended for good. Under Wine such a process also
// keeps this test's output open, and ctest would wait for it until its time-out. So the command
// interpreters the ended program started, and what they started, are ended too. Only those: Wine may
// have started the desktop's explorer from the program, and the desktop must live on. Process ids
// come back into use quickly, so only a process made after its parent counts as its child.
void RunningProgram::EndOrphansOf(HANDLE process, DWORD pid) {
  struct Parent {
    DWORD pid;
    ULONGLONG created;
  };
  const ULONGLONG created = CreationTimeOf(process);
  if (created == 0) return;
  std::vector<Parent> parents{{pid, created}};
  for (size_t next = 0; next < parents.size(); ++next) {
    const Parent parent = parents[next];
    ScopedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry)) {
      if (entry.th32ParentProcessID != parent.pid || entry.th32ProcessID == parent.pid) continue;
      if (next == 0 && lstrcmpiW(entry.szExeFile, L"cmd.exe") != 0) continue;
      ScopedHandle child(
          OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ProcessID));
      if (!child) continue;
      const ULONGLONG childCreated = CreationTimeOf(child.get());
      if (childCreated == 0 || childCreated < parent.created) continue;
      TerminateProcess(child.get(), 255);
      WaitForSingleObject(child.get(), 5000);
      parents.push_back({entry.th32ProcessID, childCreated});
    }
  }
}

void QuilloxScenario::SetUp() {
  workFolder_ = FreshWorkFolder();
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(Widen(workFolder_)), error);
  ASSERT_FALSE(error) << "cannot make " << workFolder_;
  desktop_ = DesktopOfSize(1366, 768);

  // The program and the commands it runs through cmd find the simulator first, and the simulator
  // and connect.dll read this scenario's state.
  bool present = false;
  oldPath_ = EnvironmentValue(L"PATH", &present);
  SetEnvironmentVariableW(L"PATH", (Widen(SimulatorProgramFolder()) + L";" + oldPath_).c_str());
  const std::wstring oldState = EnvironmentValue(L"HOSTSIM_STATE", &present);
  if (present) oldState_ = oldState;
  const std::string statePath = workFolder_ + "\\host.state";
  SetEnvironmentVariableW(L"HOSTSIM_STATE", Widen(statePath).c_str());

  host = std::make_unique<SimulatedHost>(statePath, hostsim::Language::Russian);
  program = std::make_unique<ProgramCopy>(workFolder_ + "\\Quillox");
}

void QuilloxScenario::TearDown() {
  for (const std::unique_ptr<RunningProgram>& running : started_) running->Kill();
  started_.clear();
  SetEnvironmentVariableW(L"PATH", oldPath_.c_str());
  SetEnvironmentVariableW(L"HOSTSIM_STATE", oldState_ ? oldState_->c_str() : nullptr);
  AppendToRunLog(std::string("scenario ") + (HasFailure() ? "failed" : "passed"));
  // A folder is kept when its scenario failed, for a look at the settings file and the state.
  if (!HasFailure()) {
    std::error_code error;
    std::filesystem::remove_all(std::filesystem::path(Widen(workFolder_)), error);
  } else {
    std::cout << "scenario folder kept: " << workFolder_ << "\n";
  }
}

void QuilloxScenario::EnsureDesktop() {
  // One keeper per desktop for the rest of this program, so that the desktop stays up while no
  // program of a scenario runs on it: between two scenarios, and while an installer comes and goes.
  // It is a driver that waits for a window nobody makes, for longer than any test program runs, in a
  // job that ends it with this program however this program ends.
  struct Keeper {
    ScopedHandle job;
    ScopedProcess driver;
  };
  static std::map<std::wstring, Keeper> keepers;
  if (keepers.count(desktop_.name)) return;
  // Wine shows each desktop in a window of its own on the display, the newest on top, and a screenshot
  // shows nothing of a covered one. This program's own desktop, which a thread of the program under
  // test may otherwise bring up later, comes up first.
  if (keepers.empty()) GetDesktopWindow();
  Keeper& keeper = keepers[desktop_.name];
  keeper.job = platform::win32::MakeKillOnCloseJob();
  keeper.driver = StartDriverAlone(desktop_.name, L"wait --timeout 3600000 find --class QlxNoSuchWindowClass");
  ASSERT_TRUE(keeper.driver.process) << "no keeper for the desktop";
  AssignProcessToJobObject(keeper.job.get(), keeper.driver.process.get());
  BringUpDesktop(desktop_.name);
}

RunningProgram& QuilloxScenario::Launch(const std::optional<std::string>& argument) {
  return LaunchAt(program->ExecutablePath(), argument);
}

RunningProgram& QuilloxScenario::LaunchAt(const std::string& executablePath, const std::optional<std::string>& argument) {
  return Keep(Start(executablePath, argument, 0));
}

std::vector<RunningProgram*> QuilloxScenario::LaunchTogether(int count) {
  // Made suspended first, so that the cost of making a process lies before the starts, not between them.
  std::vector<ScopedProcess> suspended;
  for (int i = 0; i < count; ++i) suspended.push_back(Start(program->ExecutablePath(), std::nullopt, CREATE_SUSPENDED));
  for (const ScopedProcess& process : suspended) {
    if (process.thread) ResumeThread(process.thread.get());
  }
  std::vector<RunningProgram*> programs;
  for (ScopedProcess& process : suspended) programs.push_back(&Keep(std::move(process)));
  return programs;
}

ScopedProcess QuilloxScenario::Start(const std::string& executablePath, const std::optional<std::string>& argument,
                                     DWORD creationFlags) {
  EnsureDesktop();
  std::wstring commandLine = testing::QuoteArgument(Widen(executablePath));
  if (argument) commandLine += L" " + testing::QuoteArgument(Widen(*argument));
  const std::wstring folder = Widen(executablePath.substr(0, executablePath.find_last_of('\\')));
  DWORD error = ERROR_SUCCESS;
  ScopedProcess started = StartOnDesktop(std::move(commandLine), desktop_.name, folder.c_str(), creationFlags, error);
  if (!started.process) ADD_FAILURE() << "cannot start " << executablePath << " (error " << error << ")";
  AppendToRunLog(Narrow(desktop_.name) + "\tstarted " + executablePath + " pid=" +
                 std::to_string(started.process ? GetProcessId(started.process.get()) : 0) +
                 " error=" + std::to_string(error));
  return started;
}

RunningProgram& QuilloxScenario::Keep(ScopedProcess started) {
  const DWORD pid = started.process ? GetProcessId(started.process.get()) : 0;
  started_.push_back(std::make_unique<RunningProgram>(std::move(started.process), pid));
  return *started_.back();
}

testing::DriverRun QuilloxScenario::Driver(const std::vector<std::string>& words, unsigned limitMs) {
  EnsureDesktop();
  // Wine now and then refuses to start a process on a busy machine (ERROR_INTERNAL_ERROR); the
  // driver has then done nothing yet, so it is started again.
  testing::DriverRun run;
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (attempt > 0) Sleep(500);
    const ULONGLONG started = GetTickCount64();
    run = testing::RunUiDriverOnDesktop(desktop_.name, words, limitMs);
    LogDriverRun(words, run, GetTickCount64() - started);
    if (run.exitCode != -1 || run.timedOut || run.err.rfind("cannot start", 0) != 0) break;
  }
  return run;
}

void QuilloxScenario::LogDriverRun(const std::vector<std::string>& words, const testing::DriverRun& run,
                                   ULONGLONG elapsedMs) {
  std::string line = Narrow(desktop_.name) + "\texit=" + std::to_string(run.exitCode) +
                     (run.timedOut ? "\ttimed-out\t" : "\tanswered\t") + std::to_string(elapsedMs) + "ms\t";
  for (const std::string& word : words) line += word + " ";
  AppendToRunLog(line + "\terr=" + run.err);
}
void QuilloxScenario::ExpectAnswersWithinASecond(const std::string& window, int ms, const std::string& when) {
  // The reply's lines: "answers N", "worst MS", "mean MS".
  const std::vector<std::string> figures =
      LinesOf(Ask({"answer-time", "--hwnd", window, "--for", std::to_string(ms)}, 120000));
  std::cout << "answer time " << when << ":";
  for (const std::string& figure : figures) std::cout << " " << figure;
  std::cout << " (ms)\n";
  std::optional<long> worstMs;
  for (const std::string& figure : figures) {
    if (figure.rfind("worst ", 0) == 0) worstMs = std::stol(figure.substr(6));
  }
  ASSERT_TRUE(worstMs.has_value()) << "the driver gave no worst answer time " << when;
  EXPECT_LT(*worstMs, 1000) << "a message waited that long for an answer " << when;
}

std::string QuilloxScenario::Ask(const std::vector<std::string>& words, unsigned limitMs) {
  const testing::DriverRun run = Driver(words, limitMs);
  std::string command = "uidriver";
  for (const std::string& word : words) command += " " + word;
  EXPECT_EQ(run.exitCode, 0) << command << "\n"
                             << (run.timedOut ? "no answer within " + std::to_string(limitMs) + " ms\n" : "") << run.err;
  std::string answer = run.out;
  while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
  return answer;
}

std::vector<std::string> QuilloxScenario::WarningAfterClicking(const RunningProgram& running,
                                                              const std::string& button) {
  Ask({"click", "--hwnd", button, "--post"});
  const std::vector<std::string> texts = AnswerWarning(running);
  Ask({"wait", "--timeout", "20000", "--equals", "1", "enabled", "--hwnd", button});
  return texts;
}

std::vector<std::string> QuilloxScenario::AnswerWarning(const RunningProgram& running) {
  Ask({"wait", "--timeout", "30000", "--equals", "1", "visible", "--pid", running.PidText(), "--caption", "Warning"});
  const std::string warning = Ask({"find", "--pid", running.PidText(), "--caption", "Warning"});
  std::vector<std::string> texts;
  for (const std::string& record : LinesOf(Ask({"children", "--hwnd", warning}))) {
    const std::string text = FieldsOf(record).at(4);
    if (!text.empty()) texts.push_back(text);
  }
  // A key that reaches the window before its modal loop has taken the input is lost, so a busy
  // machine gets the key again rather than a failed scenario.
  bool closed = false;
  for (int attempt = 0; attempt < 5 && !closed; ++attempt) {
    Driver({"keys", "--hwnd", warning, "Enter"});
    closed = Driver({"wait", "--timeout", "3000", "--equals", "0", "visible", "--hwnd", warning}).exitCode == 0;
  }
  EXPECT_TRUE(closed) << "Enter did not close the warning window";
  return texts;
}

std::string QuilloxScenario::WaitForMainWindow(const RunningProgram& running, unsigned timeoutMs) {
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  // A driver run that failed says nothing about the program's windows; the last such failure is
  // reported apart from "no window", so the two are never taken for each other.
  std::string lastDriverFailure;
  for (;;) {
    // Every window of the program with the caption; the main one carries the hand-over button.
    const testing::DriverRun windows = Driver({"list", "--pid", running.PidText(), "--caption", "Quillox"});
    if (windows.exitCode == 0) {
      for (const std::string& record : LinesOf(windows.out)) {
        const std::string handle = FieldsOf(record).front();
        const testing::DriverRun button =
            Driver({"find", "--hwnd", handle, "--child-class", "TButton", "--child-text", "btnRun2"});
        if (button.exitCode == 0) return handle;
      }
    } else {
      lastDriverFailure = windows.timedOut ? "a driver run got no answer within its bound"
                                           : "a driver run failed with exit code " +
                                                 std::to_string(windows.exitCode) + ": " + windows.err;
    }
    if (GetTickCount64() >= deadline) {
      // What the program did instead: ended (and how), or runs with which windows.
      const std::optional<DWORD> exitCode = running.WaitForExit(0);
      std::string state;
      if (exitCode) {
        state = "it ended with exit code " + std::to_string(*exitCode);
      } else {
        const testing::DriverRun all = Driver({"list", "--pid", running.PidText()});
        state = all.exitCode == 0 ? "it runs, with these windows:\n" + all.out
                                  : "it runs; its windows cannot be listed (driver exit code " +
                                        std::to_string(all.exitCode) + (all.timedOut ? ", no answer" : "") + "): " + all.err;
      }
      if (!lastDriverFailure.empty()) state += "\n(meanwhile " + lastDriverFailure + ")";
      ADD_FAILURE() << "no main window of process " << running.Pid() << " within " << timeoutMs << " ms; " << state;
      return {};
    }
    Sleep(200);
  }
}
std::set<std::string> QuilloxScenario::ControlTexts(const std::string& window) {
  std::set<std::string> texts;
  for (const std::string& record : LinesOf(Ask({"children", "--hwnd", window}))) {
    texts.insert(ComparableText(FieldsOf(record).at(4)));
  }
  return texts;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> FieldsOf(const std::string& record) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t tab = record.find('\t', start);
    fields.push_back(record.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

std::string ArpField(const std::string& address) {
  constexpr std::size_t kFieldWidth = 17;
  return address.size() >= kFieldWidth ? address : address + std::string(kFieldWidth - address.size(), ' ');
}

}  // namespace qlx::e2e
