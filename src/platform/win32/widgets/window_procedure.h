#pragma once
// The one window procedure of the backend's own window classes and the one subclass procedure of the
// native controls. Both find the object behind a window (GWLP_USERDATA, set at WM_NCCREATE and cleared
// at WM_NCDESTROY, or the subclass data) and never let an exception reach the system's code: one that
// escapes a handler is reported to the target's trace with the handler and the message it answered.
// While a console command runs, a message that would start a handler waits for its end
// (held_messages.h).
#include <windows.h>

#include <string>

#include "platform/trace.h"

namespace qlx::widgets::win32 {

class MessageTarget {
 public:
  virtual ~MessageTarget() = default;
  // True when the message was handled, with its result in `result`.
  virtual bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
  virtual void WindowCreated(HWND /*window*/) {}
  virtual void WindowDestroyed() {}

  // Where the failure of a handler of this target is reported.
  virtual platform::Trace& FailureTrace() const = 0;
  // How the report names the handler that answered the message (see platform::WhereHandlerFailed).
  virtual std::string FailedHandler(UINT message, WPARAM wParam, LPARAM lParam) const = 0;
};

// "WM_COMMAND (0x0111)": a message as a report names it.
std::string MessageText(UINT message);

// For RegisterClassExW; CreateWindowExW passes the MessageTarget* as its creation parameter.
LRESULT CALLBACK OwnWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Subclasses a native control; the target's HandleMessage sees its messages first.
bool SubclassWindow(HWND window, MessageTarget* target);
void RemoveSubclass(HWND window);
// The next handler in a subclassed control's chain.
LRESULT CallSubclassDefault(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace qlx::widgets::win32
