#include "watcher.h"

#include "service.h"
#include "win32/state_change_event.h"

namespace qlx::hostsim::wlan_sim {

namespace {

// Also read the state this often without a signal: a file edited by hand sets no event. Far above
// the event's delay, so that a test can tell the two apart.
constexpr DWORD kLookAgainMs = 2000;

// Set on the watcher's own thread when a callback ends the watching: nobody waits for the thread then,
// so it closes its event handles itself.
thread_local bool stoppedFromCallback = false;

}  // namespace

bool Watcher::Start() {
  if (thread_) return true;
  // The event exists before the first look, so a write after that look is signalled.
  changed_ = CreateEventW(nullptr, TRUE, FALSE, StateChangeEventName(StatePath()).c_str());
  stop_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HostState state;
  HMODULE held = nullptr;
  if (changed_ && stop_ && ReadHostState(&state) &&
      GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&Watcher::Run), &held)) {
    seen_ = wlan::SnapshotOf(state);
    thread_ = CreateThread(nullptr, 0, Run, this, 0, &threadId_);
    if (thread_) return true;
    FreeLibrary(held);
  }
  Stop();
  return false;
}

void Watcher::Stop() {
  if (thread_) {
    SetEvent(stop_);
    if (GetCurrentThreadId() == threadId_) {
      // Called from a callback: the thread ends when the callback returns, and closes its handles.
      stoppedFromCallback = true;
      CloseHandle(thread_);
      thread_ = nullptr;
      changed_ = stop_ = nullptr;
      return;
    }
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    thread_ = nullptr;
  }
  if (changed_) CloseHandle(changed_);
  if (stop_) CloseHandle(stop_);
  changed_ = stop_ = nullptr;
}

DWORD WINAPI Watcher::Run(void* self) {
  static_cast<Watcher*>(self)->Loop();
  FreeLibraryAndExitThread(ThisModule(), 0);
}

void Watcher::Loop() {
  const HANDLE changed = changed_;
  const HANDLE stop = stop_;
  const HANDLE waits[] = {stop, changed};
  for (;;) {
    const DWORD woke = WaitForMultipleObjects(2, waits, FALSE, kLookAgainMs);
    if (woke == WAIT_OBJECT_0 || woke == WAIT_FAILED) break;
    // Reset before reading: a write after this point sets the event again.
    ResetEvent(changed);
    HostState state;
    if (!ReadHostState(&state)) continue;
    const wlan::Snapshot now = wlan::SnapshotOf(state);
    const auto changes = wlan::ChangesBetween(seen_, now);
    seen_ = now;
    if (!changes.empty()) deliver_(changes);
    if (WaitForSingleObject(stop, 0) == WAIT_OBJECT_0) break;
  }
  if (stoppedFromCallback) {
    CloseHandle(changed);
    CloseHandle(stop);
  }
}

}  // namespace qlx::hostsim::wlan_sim
