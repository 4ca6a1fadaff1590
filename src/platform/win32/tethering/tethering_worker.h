#pragma once
// The one thread every tethering call runs on. WinRT objects belong to the apartment that made them;
// this thread joins the multithreaded one, so that waiting there for an operation can never block a
// window's message loop (on a window's thread, in a single-threaded apartment, such a wait can hang
// for good). The caller's thread waits for the answer with a bound, repainting its windows and
// answering sent messages meanwhile.
#include <windows.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/command_runner.h"
#include "platform/win32/answering_wait.h"
#include "platform/win32/scoped_handles.h"
#include "platform/win32/tethering/winrt_runtime.h"

namespace qlx::platform::win32::tethering {

class TetheringWorker {
 public:
  explicit TetheringWorker(const TerminationFlag* terminating) : terminating_(terminating) {}
  ~TetheringWorker();
  TetheringWorker(const TetheringWorker&) = delete;
  TetheringWorker& operator=(const TetheringWorker&) = delete;

  // Runs `task` on the worker and waits up to `boundMs` for its answer; nothing when the bound
  // passed, the program is ending, or the system has no WinRT. A task still running then finishes
  // on its own, and its answer is dropped.
  template <typename Answer>
  std::optional<Answer> Run(std::function<Answer(const WinRtRuntime&)> task, std::uint32_t boundMs) {
    struct Shared {
      ScopedHandle done{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
      std::optional<Answer> answer;
    };
    const auto shared = std::make_shared<Shared>();
    if (!shared->done) return std::nullopt;
    if (!Post([shared, task = std::move(task)](const WinRtRuntime& runtime) {
          shared->answer = task(runtime);
          SetEvent(shared->done.get());
        })) {
      return std::nullopt;
    }
    if (WaitAnswering(shared->done.get(), boundMs, terminating_) != AnsweringWaitEnd::Signalled) return std::nullopt;
    return std::move(shared->answer);
  }

 private:
  using Task = std::function<void(const WinRtRuntime&)>;
  // What the worker thread shares with its owner. The thread holds it too, so that a thread left
  // behind in a call the system never answers still finds it after the owner is gone.
  struct Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Task> tasks;
    bool stopping = false;
    // Set by the worker as it leaves; the owner waits for it a moment, never for a hung call.
    ScopedHandle finished{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  };
  // Hands the task to the worker, starting it first when needed; false without WinRT.
  bool Post(Task task);
  static void Loop(const std::shared_ptr<Shared>& shared, const WinRtRuntime& runtime);

  const TerminationFlag* terminating_;
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  std::thread thread_;
};

}  // namespace qlx::platform::win32::tethering
