#include "connectivity_worker.h"

#include <objbase.h>

#include <atomic>
#include <climits>
#include <memory>

#include "connected_state_now.h"
#include "internet_reading.h"
#include "network_list.h"
#include "platform/win32/scoped_handles.h"

namespace qlx::connect {
namespace {

// No real answer is ever this value: the library only gives 0 or 1.
constexpr std::int32_t kNoAnswerYet = INT32_MIN;

struct WorkerState {
  INIT_ONCE start = INIT_ONCE_STATIC_INIT;
  // Both are made once, before the thread, and never closed: the thread may outlive any moment
  // at which closing them would be safe.
  HANDLE firstAnswer = nullptr;  // manual-reset, set once the first answer is in
  HANDLE stop = nullptr;         // manual-reset
  bool threadRunning = false;
  std::atomic<std::int32_t> answer{kNoAnswerYet};
};

constinit WorkerState g_worker;

// Asks the kept manager, or WinINet when there is none. A manager that stops answering (its service
// restarted, say) is dropped, so that the next refresh makes a new one.
std::int32_t AskNow(std::unique_ptr<NetworkList>& list) {
  if (list != nullptr) {
    if (const auto connectivity = list->Connectivity()) return AnswerFromNetworkList(*connectivity);
    list.reset();
  }
  return AnswerFromConnectedStateNow();
}

void Publish(std::int32_t answer) {
  g_worker.answer.store(answer, std::memory_order_release);
  SetEvent(g_worker.firstAnswer);
}

void RunWorker() {
  // The thread's own apartment: the multithreaded one, whose objects need no message loop and
  // whose change notifications arrive on threads of the manager's choosing.
  const bool comUsable = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
  {
    std::unique_ptr<NetworkList> list;
    for (;;) {
      // Tried again at each refresh: the manager may become available after a failed start.
      if (comUsable && list == nullptr) list = NetworkList::Open();
      Publish(AskNow(list));

      const HANDLE change = list != nullptr ? list->ChangeEvent() : nullptr;
      const HANDLE waits[2] = {g_worker.stop, change};
      const DWORD woke = WaitForMultipleObjects(change != nullptr ? 2 : 1, waits, FALSE, kRefreshMs);
      if (woke == WAIT_OBJECT_0) break;
      // A failed wait would otherwise turn this loop into a busy one.
      if (woke == WAIT_FAILED) Sleep(kRefreshMs);
    }
  }
  if (comUsable) CoUninitialize();
}

DWORD WINAPI WorkerMain(void* module) {
  RunWorker();
  FreeLibraryAndExitThread(static_cast<HMODULE>(module), 0);
}

BOOL CALLBACK StartWorker(INIT_ONCE*, void*, void**) {
  g_worker.firstAnswer = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  g_worker.stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (g_worker.firstAnswer == nullptr || g_worker.stop == nullptr) return TRUE;

  // The reference is taken here, before the thread exists, so that there is no moment at which
  // the thread runs without one.
  platform::win32::ScopedModule self;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                          reinterpret_cast<LPCWSTR>(reinterpret_cast<void*>(&WorkerMain)), self.Receive())) {
    return TRUE;
  }
  const platform::win32::ScopedHandle thread(CreateThread(nullptr, 0, &WorkerMain, self.get(), 0, nullptr));
  if (!thread) return TRUE;
  // The thread holds the reference now and lets go of it as it ends.
  self.Release();
  g_worker.threadRunning = true;
  return TRUE;
}

// True once the one-time start has completed; does not start anything.
bool Started() {
  BOOL pending = TRUE;
  return InitOnceBeginInitialize(&g_worker.start, INIT_ONCE_CHECK_ONLY, &pending, nullptr) && !pending;
}

}  // namespace

void StartWorkerOnce() { InitOnceExecuteOnce(&g_worker.start, &StartWorker, nullptr, nullptr); }

std::optional<std::int32_t> LatestAnswer(DWORD waitMs) {
  std::int32_t answer = g_worker.answer.load(std::memory_order_acquire);
  if (answer != kNoAnswerYet) return answer;
  if (!Started() || !g_worker.threadRunning) return std::nullopt;
  if (WaitForSingleObject(g_worker.firstAnswer, waitMs) != WAIT_OBJECT_0) return std::nullopt;
  answer = g_worker.answer.load(std::memory_order_acquire);
  if (answer == kNoAnswerYet) return std::nullopt;
  return answer;
}

void KeepUntilWorkerAnswers(std::int32_t answer) {
  if (!Started() || !g_worker.threadRunning) return;
  std::int32_t none = kNoAnswerYet;
  g_worker.answer.compare_exchange_strong(none, answer, std::memory_order_acq_rel);
}

void AskWorkerToStop() {
  if (Started() && g_worker.stop != nullptr) SetEvent(g_worker.stop);
}

}  // namespace qlx::connect
