#include "platform/win32/win32_command_runner.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "emitted_bytes.h"
#include "platform/win32/scoped_handles.h"
#include "runner_fixture.h"

namespace qlx::platform::win32 {
namespace {

using std::chrono::steady_clock;
using Win32CommandRunnerTest = testing::RunnerFixture;

std::chrono::milliseconds Since(steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - start);
}

TEST_F(Win32CommandRunnerTest, OutputFileHoldsExactlyTheBytesTheProgramWrote) {
  Write("QLX", std::string(4000, 'x'));
  Win32CommandRunner runner(data_, terminating_);
  EXPECT_EQ(runner.RunCommand("runner_emit_bytes", "QLX", 0), CommandOutcome::Completed);
  EXPECT_EQ(Read("QLX"), testing::EmittedBytes());
}

TEST_F(Win32CommandRunnerTest, EmptyOutputNameLeavesTheScratchFilesAlone) {
  for (const char* name : {"QLX", "QLX2", "QLX3", "QLX4"}) Write(name, "kept\r\n");
  Win32CommandRunner runner(data_, terminating_);
  // The command's own redirection shows that it ran, and ran in the data directory.
  EXPECT_EQ(runner.RunCommand("runner_emit_bytes > marker", "", 0), CommandOutcome::Completed);
  EXPECT_EQ(Read("marker"), testing::EmittedBytes());
  for (const char* name : {"QLX", "QLX2", "QLX3", "QLX4"}) EXPECT_EQ(Read(name), "kept\r\n") << name;
}

TEST_F(Win32CommandRunnerTest, CommandThatNeverEndsIsStoppedAtTheBound) {
  Win32CommandRunner runner(data_, terminating_);
  runner.SetTimeoutMs(3000);
  const auto start = steady_clock::now();
  EXPECT_EQ(runner.RunCommand("runner_hang", "QLX", 0), CommandOutcome::TimedOut);
  EXPECT_LT(Since(start), std::chrono::seconds(20));
  EXPECT_EQ(Read("QLX"), "") << "partial output must not be read as an answer";
}

// Stopped once the helper is known to run (its heartbeat file exists), however slowly the machine
// started it: by then its partial answer is in the output file, and it is a grandchild of the runner.
TEST_F(Win32CommandRunnerTest, TerminatingFlagStopsTheCommandWithEverythingItStarted) {
  Win32CommandRunner runner(data_, terminating_);
  std::thread watcher([this] {
    platform::win32::Win32FileSystem files;
    for (int i = 0; i < 3000 && !files.FileExists(DataFile("beat")); ++i) Sleep(20);
    terminating_.Set();
  });
  const CommandOutcome outcome = runner.RunCommand("runner_hang beat", "QLX", 0);
  watcher.join();
  EXPECT_EQ(outcome, CommandOutcome::Cancelled);
  EXPECT_EQ(Read("QLX"), "") << "partial output must not be read as an answer";
  const auto beat = Read("beat");
  ASSERT_TRUE(beat.has_value()) << "the helper never ran";
  Sleep(300);
  EXPECT_EQ(Read("beat"), beat) << "the helper outlived the stopped command";
}

// Whether this system creates a process inside a job: Windows 10 and later, and Wine (8.0 does, whatever
// Windows version its prefix reports). The version through ntdll, which no compatibility setting changes.
bool SystemCreatesInsideJobs() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  if (GetProcAddress(ntdll, "wine_get_version") != nullptr) return true;
  using GetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
  const auto get = reinterpret_cast<GetVersion>(reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")));
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
  return get && get(&version) == 0 && version.dwMajorVersion >= 10;
}

// The interpreter comes into the command's job straight at its creation where the system can do that,
// so that this program dying at any moment leaves no interpreter behind; elsewhere it is started
// suspended and joins before it runs. Either way the answer arrives whole and a stopped command takes
// what it started with it.
TEST_F(Win32CommandRunnerTest, EitherWayIntoTheJobTheCommandAnswersAndStopsWhole) {
  using JobEntry = Win32CommandRunner::JobEntry;
  struct Way {
    const char* name;
    bool atCreation;
    JobEntry expected;
  };
  const Way ways[] = {
      {"created inside the job", true, SystemCreatesInsideJobs() ? JobEntry::AtCreation : JobEntry::AfterCreation},
      {"started suspended, then joined", false, JobEntry::AfterCreation},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Win32CommandRunner runner(data_, terminating_);
    runner.SetJoinJobAtCreation(way.atCreation);
    EXPECT_EQ(runner.RunCommand("runner_emit_bytes", "QLX", 0), CommandOutcome::Completed);
    EXPECT_EQ(Read("QLX"), testing::EmittedBytes());
    EXPECT_EQ(runner.LastJobEntry(), way.expected);

    // The helper, a grandchild of the runner, beats into its file until it is stopped with the command.
    const std::string beatName = std::string("beat-") + (way.atCreation ? "new" : "old");
    runner.SetTimeoutMs(3000);
    EXPECT_EQ(runner.RunCommand("runner_hang " + beatName, "QLX", 0), CommandOutcome::TimedOut);
    EXPECT_EQ(runner.LastJobEntry(), way.expected);
    const auto beat = Read(beatName);
    ASSERT_TRUE(beat.has_value()) << "the helper never ran";
    Sleep(300);
    EXPECT_EQ(Read(beatName), beat) << "the helper outlived the stopped command";
  }
}

TEST_F(Win32CommandRunnerTest, NothingStartsOnceTheProgramIsTerminating) {
  Write("QLX", "stale\r\n");
  terminating_.Set();
  Win32CommandRunner runner(data_, terminating_);
  EXPECT_EQ(runner.RunCommand("runner_emit_bytes > marker", "QLX", 0), CommandOutcome::Cancelled);
  EXPECT_FALSE(files_.FileExists(DataFile("marker")));
  EXPECT_EQ(Read("QLX"), "");
}

TEST_F(Win32CommandRunnerTest, LaunchFailureReturnsAtOnceAndLeavesNoStaleOutput) {
  Write("QLX", "    Status                 : Started\r\n");
  Win32CommandRunner runner(data_, terminating_);
  runner.SetInterpreterPath(dir_.path() + "\\no such folder\\cmd.exe");
  const auto start = steady_clock::now();
  EXPECT_EQ(runner.RunCommand("runner_hang", "QLX", 0), CommandOutcome::LaunchFailed);
  EXPECT_LT(Since(start), std::chrono::seconds(5));
  EXPECT_EQ(Read("QLX"), "");
  EXPECT_EQ(runner.LastJobEntry(), Win32CommandRunner::JobEntry::None);
}

// A window that counts what reaches it.
struct Counts {
  int paints = 0;
  int posted = 0;
  int sent = 0;
};
constexpr UINT kPostedMessage = WM_APP + 1;
constexpr UINT kSentMessage = WM_APP + 2;

LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* counts = reinterpret_cast<Counts*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (counts) {
    if (message == WM_PAINT) {
      const PaintScope paint(window);
      ++counts->paints;
      return 0;
    }
    if (message == kPostedMessage) ++counts->posted;
    if (message == kSentMessage) ++counts->sent;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(Win32CommandRunnerTest, WhileWaitingWindowsArePaintedAndNothingElseRuns) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = CountingProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"QlxRunnerPaintProbe";
  RegisterClassW(&windowClass);
  // Before the window, which still reaches it as it goes.
  Counts counts;
  const ScopedWindow probe(CreateWindowExW(0, windowClass.lpszClassName, L"probe", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                           10, 10, 200, 150, nullptr, nullptr, windowClass.hInstance, nullptr));
  ASSERT_TRUE(probe);
  const HWND window = probe.get();
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&counts));
  UpdateWindow(window);
  counts = {};

  std::thread other([window] {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    PostMessageW(window, kPostedMessage, 0, 0);
    SendNotifyMessageW(window, kSentMessage, 0, 0);
    InvalidateRect(window, nullptr, TRUE);
  });
  Win32CommandRunner runner(data_, terminating_);
  runner.SetTimeoutMs(1500);
  EXPECT_EQ(runner.RunCommand("runner_hang", "QLX", 0), CommandOutcome::TimedOut);
  other.join();
  EXPECT_GE(counts.paints, 1) << "the invalidated window was not repainted during the command";
  EXPECT_EQ(counts.posted, 0) << "a posted message was handled during the command";
  EXPECT_EQ(counts.sent, 0) << "a sent message was handled during the command";

  // Both were only held back.
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  EXPECT_EQ(counts.posted, 1);
  EXPECT_EQ(counts.sent, 1);
}

}  // namespace
}  // namespace qlx::platform::win32
