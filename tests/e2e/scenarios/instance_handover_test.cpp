// A second start while Quillox runs: it hands over to the running instance and ends, without a
// window or a tray icon of its own, and the running instance's window comes back from the tray; a
// running instance that is frozen keeps a second start waiting no longer than the hand-over's bound.
#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "e2e/support/quillox_scenario.h"
#include "platform/win32/scoped_handles.h"

namespace qlx::e2e {
namespace {

using platform::win32::ScopedHandle;

class InstanceHandover : public QuilloxScenario {
 protected:
  // The first start, with its main window on screen and its start-up done (its other windows made,
  // the status in: Start enabled); the window's handle, empty when it did not show. Frozen while it
  // was still making its windows, the second start once never ended in the suite under Wine: a
  // half-made window may hold up the desktop process that every start talks to.
  std::string LaunchFirst() {
    program->WriteSettings("[Setting]\r\nLanguage=English\r\n[Profile]\r\nFStart=0\r\n");
    first_ = &Launch();
    const std::string window = WaitForMainWindow(*first_);
    if (window.empty()) return window;
    Ask({"wait", "--equals", "1", "visible", "--hwnd", window});
    const std::string start = Ask({"find", "--hwnd", window, "--child-class", "TButton", "--child-text", "Start"});
    Ask({"wait", "--timeout", "20000", "--equals", "1", "enabled", "--hwnd", start});
    return window;
  }
  RunningProgram& First() { return *first_; }

 private:
  RunningProgram* first_ = nullptr;
};

// How long a second start waits for the running program to take the hand-over.
constexpr ULONGLONG kHandOverBoundMs = 5000;
// What a start and an end of a process cost Wine on a loaded machine, besides that wait.
constexpr ULONGLONG kProcessSlackMs = 5000;

// Every thread of a process held still, as a debugger holds it, until this ends.
class FrozenProcess {
 public:
  explicit FrozenProcess(DWORD pid) {
    const ScopedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    if (!snapshot) return;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot.get(), &entry); more; more = Thread32Next(snapshot.get(), &entry)) {
      if (entry.th32OwnerProcessID != pid) continue;
      ScopedHandle thread(OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID));
      if (thread && SuspendThread(thread.get()) != static_cast<DWORD>(-1)) threads_.push_back(std::move(thread));
    }
  }
  ~FrozenProcess() {
    for (const ScopedHandle& thread : threads_) ResumeThread(thread.get());
  }
  FrozenProcess(const FrozenProcess&) = delete;
  FrozenProcess& operator=(const FrozenProcess&) = delete;

  std::size_t Threads() const { return threads_.size(); }

 private:
  std::vector<ScopedHandle> threads_;
};

// The processes that own windows of the program on the scenario's desktop.
std::set<std::string> ProcessesWithWindows(const std::string& listAnswer) {
  std::set<std::string> pids;
  for (const std::string& record : LinesOf(listAnswer)) pids.insert(FieldsOf(record).at(1));
  return pids;
}

TEST_F(InstanceHandover, SecondStartRestoresTheWindowHiddenInTheTrayAndEnds) {
  const std::string window = LaunchFirst();
  ASSERT_FALSE(window.empty());
  RunningProgram& first = First();

  // Closing only hides the window in the tray; the lookups of a second start must still find it.
  Ask({"close", "--hwnd", window});
  Ask({"wait", "--equals", "0", "visible", "--hwnd", window});
  const std::string trayOwner = Ask({"tray-info", "--pid", first.PidText()});

  RunningProgram& second = Launch("runhide");
  const std::optional<DWORD> secondExit = second.WaitForExit(30000);
  ASSERT_TRUE(secondExit.has_value()) << "the second start did not end";
  EXPECT_EQ(*secondExit, 0u);

  Ask({"wait", "--timeout", "15000", "--equals", "1", "visible", "--hwnd", window});
  EXPECT_EQ(ProcessesWithWindows(Ask({"list", "--exe", "Quillox.exe"})), std::set<std::string>{first.PidText()});
  // The notification area still has the first instance's icon, with the same owner.
  EXPECT_EQ(Ask({"tray-info", "--exe", "Quillox.exe"}), trayOwner);
  EXPECT_FALSE(first.WaitForExit(0).has_value()) << "the running instance ended";
}

TEST_F(InstanceHandover, SecondStartEndsWithinTheBoundWhenTheRunningInstanceIsFrozen) {
  const std::string window = LaunchFirst();
  ASSERT_FALSE(window.empty());
  RunningProgram& first = First();

  const FrozenProcess frozen(first.Pid());
  ASSERT_GT(frozen.Threads(), 0u) << "cannot hold the running instance still";
  const ULONGLONG startedAt = GetTickCount64();
  RunningProgram& second = Launch();
  const std::optional<DWORD> secondExit = second.WaitForExit(60000);
  const ULONGLONG tookMs = GetTickCount64() - startedAt;
  std::cout << "a second start against a frozen instance ended after " << tookMs << " ms (the hand-over's bound: "
            << kHandOverBoundMs << " ms)\n";
  ASSERT_TRUE(secondExit.has_value()) << "the second start waited for the frozen instance";
  EXPECT_EQ(*secondExit, 0u);
  EXPECT_LE(tookMs, kHandOverBoundMs + kProcessSlackMs) << "the second start waited longer than the hand-over's bound";
  EXPECT_FALSE(first.WaitForExit(0).has_value()) << "the running instance ended";
}

}  // namespace
}  // namespace qlx::e2e
