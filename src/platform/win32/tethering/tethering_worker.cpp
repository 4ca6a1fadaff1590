#include "platform/win32/tethering/tethering_worker.h"

namespace qlx::platform::win32::tethering {
namespace {

// How long the program's exit waits for a call in progress before it leaves the worker behind.
constexpr DWORD kExitWaitMs = 2000;

}  // namespace

TetheringWorker::~TetheringWorker() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (!thread_.joinable()) return;
  if (finished_ && WaitForSingleObject(finished_.get(), kExitWaitMs) == WAIT_OBJECT_0) {
    thread_.join();
  } else {
    // A call the system never answers must not hold the program's exit; the process ends it.
    thread_.detach();
  }
}

bool TetheringWorker::Post(Task task) {
  const WinRtRuntime* runtime = FindWinRtRuntime();
  if (!runtime) return false;
  {
    const std::lock_guard lock(mutex_);
    if (stopping_) return false;
    tasks_.push_back(std::move(task));
    if (!thread_.joinable()) thread_ = std::thread([this, runtime] { Loop(*runtime); });
  }
  wake_.notify_one();
  return true;
}

void TetheringWorker::Loop(const WinRtRuntime& runtime) {
  const HRESULT initialised = runtime.roInitialize(RO_INIT_MULTITHREADED);
  for (;;) {
    Task task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      if (stopping_) break;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    task(runtime);
  }
  if (SUCCEEDED(initialised)) runtime.roUninitialize();
  if (finished_) SetEvent(finished_.get());
}

}  // namespace qlx::platform::win32::tethering
