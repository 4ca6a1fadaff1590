// A second start hands over to the running program by clicking the hidden button of its main window.
// The running program here is a window of the same caption and button on a thread of this test, which
// either answers its messages or stops answering them for as long as the test likes.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "app/entry.h"
#include "app/win32/win32_entry_platform.h"
#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform::win32 {
namespace {

std::atomic<int> clicks{0};

LRESULT CALLBACK ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == BM_CLICK) ++clicks;
  return DefWindowProcW(window, message, wParam, lParam);
}

// The running program's main window and its button, made on a thread of their own. The thread answers
// messages unless it is frozen; a frozen thread waits for Thaw without looking at its messages.
class RunningProgramWindow {
 public:
  explicit RunningProgramWindow(bool frozen) : frozen_(frozen) {
    ready_.Reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    thaw_.Reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    thread_ = std::thread([this] { Run(); });
    WaitForSingleObject(ready_.get(), 10000);
  }
  ~RunningProgramWindow() {
    Thaw();
    if (window_) PostMessageW(window_, WM_QUIT, 0, 0);
    thread_.join();
  }
  void Thaw() { SetEvent(thaw_.get()); }
  bool Made() const { return window_ != nullptr; }

 private:
  void Run() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const std::wstring buttonClass = Widen(app::kActivationButtonClass);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"QlxHandOverProbe";
    RegisterClassW(&windowClass);
    WNDCLASSW button{};
    button.lpfnWndProc = ButtonProc;
    button.hInstance = instance;
    button.lpszClassName = buttonClass.c_str();
    RegisterClassW(&button);
    window_ = CreateWindowExW(0, windowClass.lpszClassName, Widen(app::kInstanceName).c_str(), WS_OVERLAPPED, 0, 0,
                              100, 100, nullptr, nullptr, instance, nullptr);
    CreateWindowExW(0, buttonClass.c_str(), Widen(app::kActivationButtonText).c_str(), WS_CHILD, 0, 0, 10, 10,
                    window_, nullptr, instance, nullptr);
    SetEvent(ready_.get());
    if (frozen_) WaitForSingleObject(thaw_.get(), INFINITE);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    DestroyWindow(window_);
  }

  const bool frozen_;
  ScopedHandle ready_;
  ScopedHandle thaw_;
  HWND window_ = nullptr;
  std::thread thread_;
};

// The click reaches a program that answers, and one that is frozen does not keep the second start
// waiting.
TEST(HandOver, ClicksTheRunningProgramsButtonAndDoesNotWaitForAFrozenOne) {
  for (const bool frozen : {false, true}) {
    SCOPED_TRACE(frozen ? "frozen" : "answering");
    clicks = 0;
    RunningProgramWindow running(frozen);
    ASSERT_TRUE(running.Made());
    Win32EntryPlatform().ActivateRunningInstance();  // a frozen program would keep this call for ever
    EXPECT_EQ(clicks, frozen ? 0 : 1);
  }
}

}  // namespace
}  // namespace qlx::platform::win32
