#include "platform/win32/win32_command_runner.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "emitted_bytes.h"
#include "platform/win32/scoped_handles.h"
#include "platform/win32/widgets/window_messages.h"
#include "platform/win32/widgets/window_procedure.h"
#include "runner_fixture.h"
#include "support/recording_trace.h"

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

// A window of the program's own kind (the backend's window procedure) with a button of its own, which
// counts what reaches its handlers.
constexpr UINT kPostedMessage = WM_APP + 0x40;

class CountingWindow final : public widgets::win32::MessageTarget {
 public:
  CountingWindow() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = widgets::win32::OwnWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"QlxRunnerWaitProbe";
    RegisterClassW(&windowClass);
    window_.Reset(CreateWindowExW(0, windowClass.lpszClassName, L"probe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10,
                                  200, 150, nullptr, nullptr, windowClass.hInstance,
                                  static_cast<widgets::win32::MessageTarget*>(this)));
    button_.Reset(CreateWindowExW(0, L"BUTTON", L"press", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 80, 24,
                                  window_.get(), nullptr, windowClass.hInstance, nullptr));
    if (button_) widgets::win32::SubclassWindow(button_.get(), &buttonTarget_);
    UpdateWindow(window_.get());
  }
  ~CountingWindow() override {
    if (button_) widgets::win32::RemoveSubclass(button_.get());
  }

  HWND Window() const { return window_.get(); }
  HWND Button() const { return button_.get(); }

  bool HandleMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) override {
    if (message == exitRequest_) {
      ++exitRequests;
      return false;
    }
    switch (message) {
      case WM_PAINT: {
        const PaintScope paint(window_.get());
        ++paints;
        result = 0;
        return true;
      }
      case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) ++clicks;
        return false;
      case WM_CLOSE:
        ++closes;
        result = 0;
        return true;  // kept open, as the main window hides instead
      case widgets::win32::kTrayCallbackMessage: ++trayEvents; return false;
      case kPostedMessage: ++posted; return false;
      default: return false;
    }
  }
  platform::Trace& FailureTrace() const override { return trace; }
  std::string FailedHandler(UINT message, WPARAM, LPARAM) const override {
    return platform::WhereHandlerFailed("probe", widgets::win32::MessageText(message));
  }

  std::atomic<int> paints{0};  // also read by the other program's thread, which waits for a paint
  int clicks = 0;
  int closes = 0;
  int trayEvents = 0;
  int posted = 0;
  int exitRequests = 0;
  mutable testing::RecordingTrace trace;

 private:
  // The button's own messages reach no handler of the probe; its clicks reach the probe as WM_COMMAND.
  class ButtonTarget final : public widgets::win32::MessageTarget {
   public:
    explicit ButtonTarget(CountingWindow& owner) : owner_(owner) {}
    bool HandleMessage(UINT, WPARAM, LPARAM, LRESULT&) override { return false; }
    platform::Trace& FailureTrace() const override { return owner_.trace; }
    std::string FailedHandler(UINT, WPARAM, LPARAM) const override { return "button"; }

   private:
    CountingWindow& owner_;
  };

  const UINT exitRequest_ = RegisterWindowMessageW(widgets::win32::kExitRequestMessageName);
  ButtonTarget buttonTarget_{*this};
  ScopedWindow window_;
  ScopedWindow button_;
};

// Another program's messages while a command runs: each is answered at once, so the program never
// looks hung to it, but what a message asks for (a close, a click, a tray click, an exit) runs no handler until
// the command has ended, and then runs once. Posted messages wait as well; an invalidated window is
// painted meanwhile.
TEST_F(Win32CommandRunnerTest, WhileWaitingSentMessagesAreAnsweredAndWhatTheyStartWaitsForTheEnd) {
  CountingWindow probe;
  ASSERT_TRUE(probe.Window());
  ASSERT_TRUE(probe.Button());
  probe.paints = 0;
  const HWND window = probe.Window();
  const HWND button = probe.Button();

  struct Sent {
    const char* what;
    HWND to;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  wchar_t caption[16]{};
  const Sent sent[] = {
      {"a question", window, WM_GETTEXT, 16, reinterpret_cast<LPARAM>(caption)},
      {"a close request", window, WM_CLOSE, 0, 0},
      {"a press of the button", button, BM_CLICK, 0, 0},
      {"a tray click", window, widgets::win32::kTrayCallbackMessage, 0, WM_LBUTTONUP},
      {"an exit request", window, RegisterWindowMessageW(widgets::win32::kExitRequestMessageName), 0, 0},
  };
  std::vector<std::string> unanswered;
  // The command ends only when the other program is done, so every answer it got came in the middle of
  // the command.
  std::thread other([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    PostMessageW(window, kPostedMessage, 0, 0);
    InvalidateRect(window, nullptr, TRUE);
    for (const Sent& message : sent) {
      DWORD_PTR result = 0;
      if (!SendMessageTimeoutW(message.to, message.message, message.wParam, message.lParam, SMTO_NORMAL, 10000,
                               &result)) {
        unanswered.push_back(message.what);
      }
    }
    // Painting is asked for once the command runs; give the wait a moment to do it.
    for (int i = 0; i < 100 && probe.paints == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    terminating_.Set();
  });
  Win32CommandRunner runner(data_, terminating_);
  EXPECT_EQ(runner.RunCommand("runner_hang", "QLX", 0), CommandOutcome::Cancelled);
  other.join();

  EXPECT_EQ(unanswered, std::vector<std::string>{}) << "not answered while the command ran";
  EXPECT_STREQ(caption, L"probe");
  EXPECT_GE(probe.paints, 1) << "the invalidated window was not repainted during the command";
  EXPECT_EQ(probe.closes, 0) << "the close request was handled during the command";
  EXPECT_EQ(probe.clicks, 0) << "the button's click was handled during the command";
  EXPECT_EQ(probe.trayEvents, 0) << "the tray click was handled during the command";
  EXPECT_EQ(probe.posted, 0) << "a posted message was handled during the command";
  EXPECT_EQ(probe.exitRequests, 0) << "the exit request was handled during the command";

  // Everything was only held back, and runs once.
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  EXPECT_EQ(probe.closes, 1);
  EXPECT_EQ(probe.clicks, 1);
  EXPECT_EQ(probe.trayEvents, 1);
  EXPECT_EQ(probe.posted, 1);
  EXPECT_EQ(probe.exitRequests, 1);
  EXPECT_EQ(probe.trace.Entries(), std::vector<testing::RecordingTrace::Entry>{});
}

}  // namespace
}  // namespace qlx::platform::win32
