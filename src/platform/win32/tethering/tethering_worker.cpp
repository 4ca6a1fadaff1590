#include "platform/win32/tethering/tethering_worker.h"

namespace qlx::platform::win32::tethering {
namespace {

// How long the program's exit waits for a call in progress before it leaves the worker behind.
constexpr DWORD kExitWaitMs = 2000;

}  // namespace

TetheringWorker::~TetheringWorker() {
  {
    const std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
  }
  shared_->wake.notify_all();
  if (!thread_.joinable()) return;
  if (shared_->finished && WaitForSingleObject(shared_->finished.get(), kExitWaitMs) == WAIT_OBJECT_0) {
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
    const std::lock_guard lock(shared_->mutex);
    if (shared_->stopping) return false;
    shared_->tasks.push_back(std::move(task));
    if (!thread_.joinable()) thread_ = std::thread([shared = shared_, runtime] { Loop(shared, *runtime); });
  }
  shared_->wake.notify_one();
  return true;
}

void TetheringWorker::Loop(const std::shared_ptr<Shared>& shared, const WinRtRuntime& runtime) {
  const HRESULT initialised = runtime.roInitialize(RO_INIT_MULTITHREADED);
  for (;;) {
    Task task;
    {
      std::unique_lock lock(shared->mutex);
      shared->wake.wait(lock, [&] { return shared->stopping || !shared->tasks.empty(); });
      if (shared->stopping) break;
      task = std::move(shared->tasks.front());
      shared->tasks.pop_front();
    }
    task(runtime);
  }
  if (SUCCEEDED(initialised)) runtime.roUninitialize();
  if (shared->finished) SetEvent(shared->finished.get());
}

}  // namespace qlx::platform::win32::tethering
