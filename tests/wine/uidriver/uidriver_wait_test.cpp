// Waiting: the driver repeats a reading command until the answer is right or the time is up, while
// the test's windows keep changing.
#include <functional>

#include "driver_test_fixture.h"

namespace qlx::testing {
namespace {

// After starts a thread timer whose callback runs only when this thread dispatches messages. The
// pending action therefore fires only if messages are pumped here while the driver runs. current_
// is static because the timer callback receives no object.
class WaitTest : public DriverTest {
 protected:
  // Runs `action` on this thread once `ms` have passed, while the driver is running.
  void After(UINT ms, std::function<void()> action) {
    pending_ = std::move(action);
    timer_ = SetTimer(nullptr, 0, ms, Fire);
    current_ = this;
  }
  // A timer that has not fired yet is killed, and current_ is cleared, so that a late Fire finds
  // no test and does nothing.
  ~WaitTest() override {
    if (timer_) KillTimer(nullptr, timer_);
    current_ = nullptr;
  }

 private:
  // The timer is killed first so that it fires only once. timer_ is zeroed so that the destructor
  // does not kill it a second time.
  static void CALLBACK Fire(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    if (!current_) return;
    current_->timer_ = 0;
    if (current_->pending_) current_->pending_();
  }

  static inline WaitTest* current_ = nullptr;
  UINT_PTR timer_ = 0;
  std::function<void()> pending_;
};

TEST_F(WaitTest, WaitsUntilTheAnswerMatches) {
  After(300, [&] { SetWindowTextW(windows.control(kLabelId), L"changed"); });
  DWORD start = GetTickCount();
  DriverRun run = Drive({"wait", "--equals", "changed", "text", "--caption", kTopCaption, "--child-id", "107"});
  DWORD took = GetTickCount() - start;
  EXPECT_EQ(run.exitCode, 0) << run;
  EXPECT_EQ(run.out, "changed\n");
  // The check allows 250 ms rather than 300 because GetTickCount is coarse.
  EXPECT_GE(took, 250u);
}

TEST_F(WaitTest, WaitsForAWindowToAppearAndToGo) {
  HWND late = nullptr;
  After(300, [&] {
    late = CreateWindowExW(0, kTopClass, L"Late window", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  });
  DriverRun appear = Drive({"wait", "find", "--caption", "Late window"});
  EXPECT_EQ(appear.exitCode, 0) << appear;
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(appear.out, HandleText(late) + "\n");

  After(300, [&] { DestroyWindow(late); });
  // With "--fails", the wait ends once the command fails, which here is once the window is gone.
  DriverRun gone = Drive({"wait", "--fails", "find", "--caption", "Late window"});
  EXPECT_EQ(gone.exitCode, 0) << gone;
  EXPECT_FALSE(IsWindow(late));
}

TEST_F(WaitTest, GivesUpAfterTheTimeOut) {
  DWORD start = GetTickCount();
  DriverRun run = Drive({"wait", "--timeout", "400", "find", "--caption", "Never there"});
  DWORD took = GetTickCount() - start;
  ExpectFailure(run);
  EXPECT_NE(run.err.find("timed out after 400 ms"), std::string::npos) << run.err;
  EXPECT_GE(took, 400u);
  // The upper bound shows that the wait stopped at its timeout and did not run on.
  EXPECT_LT(took, 8000u);

  DriverRun wrong = Drive({"wait", "--timeout", "300", "--contains", "never", "text", "--caption", kTopCaption});
  ExpectFailure(wrong);
  // When the answer never matches, the error must quote the last answer, here the top window's
  // caption.
  EXPECT_NE(wrong.err.find(std::string("last answer \"") + kTopCaption + "\""), std::string::npos) << wrong.err;
}

}  // namespace
}  // namespace qlx::testing
