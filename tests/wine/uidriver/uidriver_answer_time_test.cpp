// Answer time: the driver measures how long a window keeps a sent message waiting, so a thread that
// is busy for a while shows as one long answer among quick ones.
#include <atomic>
#include <sstream>
#include <thread>

#include "driver_test_fixture.h"

namespace qlx::testing {
namespace {

constexpr wchar_t kSlowClass[] = L"QlxDriverTestSlowToAnswer";
constexpr DWORD kBusyMs = 800;

// Busy once, at the first WM_NULL, as a thread that runs a long handler is.
LRESULT CALLBACK SlowOnceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NULL && GetPropW(window, L"busyDone") == nullptr) {
    SetPropW(window, L"busyDone", reinterpret_cast<HANDLE>(1));
    Sleep(kBusyMs);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// A window on a thread of its own, which answers only between its own waits.
class WindowOnItsOwnThread {
 public:
  WindowOnItsOwnThread() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = SlowOnceProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kSlowClass;
    RegisterClassW(&windowClass);
    thread_ = std::thread([this] {
      threadId_ = GetCurrentThreadId();
      HWND window = CreateWindowExW(0, kSlowClass, L"slow", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                    GetModuleHandleW(nullptr), nullptr);
      window_.store(window);
      ready_.store(true);
      MSG message;
      while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
      if (window) DestroyWindow(window);
    });
    while (!ready_.load()) Sleep(5);
  }
  ~WindowOnItsOwnThread() {
    PostThreadMessageW(threadId_.load(), WM_QUIT, 0, 0);
    thread_.join();
  }
  HWND window() const { return window_.load(); }

 private:
  std::atomic<bool> ready_{false};
  std::atomic<HWND> window_{nullptr};
  std::atomic<DWORD> threadId_{0};
  std::thread thread_;
};

// "answers N", "worst MS", "mean MS" as numbers, in that order.
std::vector<long long> Figures(const std::string& out) {
  std::istringstream lines(out);
  std::vector<long long> figures;
  std::string name;
  long long value = 0;
  for (const char* expected : {"answers", "worst", "mean"}) {
    if (!(lines >> name >> value) || name != expected) return {};
    figures.push_back(value);
  }
  return figures;
}

TEST_F(DriverTest, AnswerTimeCountsTheLongestWaitOfTheSender) {
  WindowOnItsOwnThread slow;
  ASSERT_NE(slow.window(), nullptr);
  const DriverRun run = Drive({"answer-time", "--hwnd", HandleText(slow.window()), "--for", "1500", "--every", "20"});
  ASSERT_EQ(run.exitCode, 0) << run;
  const std::vector<long long> figures = Figures(run.out);
  ASSERT_EQ(figures.size(), 3u) << run.out;
  EXPECT_GE(figures[0], 2) << "the quick answers after the busy one were not taken";
  EXPECT_GE(figures[1], static_cast<long long>(kBusyMs) - 20) << "the busy answer was not the worst";
  EXPECT_LT(figures[2], figures[1]) << "every answer counted as slow";
}

TEST_F(DriverTest, AnswerTimeRefusesAWindowThatIsGoneAndAPauseLongerThanTheSampling) {
  HWND gone = CreateWindowExW(0, kTopClass, L"Gone", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(gone, nullptr);
  const std::string handle = HandleText(gone);
  DestroyWindow(gone);
  ExpectFailure(Drive({"answer-time", "--hwnd", handle, "--for", "200"}));
  EXPECT_EQ(Drive({"answer-time", "--caption", kTopCaption, "--for", "100", "--every", "200"}).exitCode, 2)
      << "a pause longer than the sampling";
}

}  // namespace
}  // namespace qlx::testing
