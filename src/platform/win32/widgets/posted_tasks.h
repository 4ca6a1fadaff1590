#pragma once
// Tasks posted to the message loop: each waits in a queue of its own, and one message to a hidden
// message-only window per task has whichever loop takes it from the queue run it, in posting order.
#include <windows.h>

#include <deque>
#include <functional>
#include <string>

#include "platform/trace.h"
#include "platform/win32/scoped_handles.h"
#include "platform/win32/widgets/window_procedure.h"

namespace qlx::widgets::win32 {

class PostedTasks final : public MessageTarget {
 public:
  // `windowClass` is a registered class routed through OwnWindowProc; `trace` outlives this object.
  PostedTasks(HINSTANCE instance, const wchar_t* windowClass, platform::Trace& trace);
  ~PostedTasks() override;
  PostedTasks(const PostedTasks&) = delete;
  PostedTasks& operator=(const PostedTasks&) = delete;

  // Queues the task and posts its message; throws std::runtime_error (the task not queued) when the
  // message cannot be posted.
  void Post(std::function<void()> task);

  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void WindowDestroyed() override { window_.Release(); }
  platform::Trace& FailureTrace() const override { return trace_; }
  std::string FailedHandler(UINT message, WPARAM wParam, LPARAM lParam) const override;

 private:
  platform::Trace& trace_;
  std::deque<std::function<void()>> tasks_;
  platform::win32::ScopedWindow window_;
};

}  // namespace qlx::widgets::win32
