#include "platform/win32/widgets/posted_tasks.h"

#include <stdexcept>
#include <utility>

#include "platform/win32/widgets/window_messages.h"

namespace qlx::widgets::win32 {

PostedTasks::PostedTasks(HINSTANCE instance, const wchar_t* windowClass, platform::Trace& trace) : trace_(trace) {
  window_.Reset(CreateWindowExW(0, windowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance,
                                static_cast<MessageTarget*>(this)));
}

PostedTasks::~PostedTasks() {
  // Tasks still queued never run: the loop that would have run them has ended.
  if (window_) SetWindowLongPtrW(window_.get(), GWLP_USERDATA, 0);
  window_.Reset();
}

void PostedTasks::Post(std::function<void()> task) {
  if (!window_) throw std::runtime_error("the posted tasks' window could not be created");
  tasks_.push_back(std::move(task));
  if (!PostMessageW(window_.get(), kPostedTaskMessage, 0, 0)) {
    const DWORD error = GetLastError();
    tasks_.pop_back();
    throw std::runtime_error("a task could not be posted to the message loop (error " + std::to_string(error) + ")");
  }
}

bool PostedTasks::HandleMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
  if (message != kPostedTaskMessage) return false;
  result = 0;
  if (tasks_.empty()) return true;
  // Taken off the queue first: the task may post more, or run a loop that takes the next message.
  std::function<void()> task = std::move(tasks_.front());
  tasks_.pop_front();
  task();
  return true;
}

std::string PostedTasks::FailedHandler(UINT message, WPARAM, LPARAM) const {
  return platform::WhereHandlerFailed("a posted task", MessageText(message));
}

}  // namespace qlx::widgets::win32
