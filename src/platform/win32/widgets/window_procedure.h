#pragma once
// The one window procedure of the backend's own window classes and the one subclass procedure of the
// native controls. Both find the object behind a window (GWLP_USERDATA, set at WM_NCCREATE and cleared
// at WM_NCDESTROY, or the subclass data) and never let an exception reach the system's code.
#include <windows.h>

namespace qlx::widgets::win32 {

class MessageTarget {
 public:
  virtual ~MessageTarget() = default;
  // True when the message was handled, with its result in `result`.
  virtual bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
  virtual void WindowCreated(HWND /*window*/) {}
  virtual void WindowDestroyed() {}
};

// For RegisterClassExW; CreateWindowExW passes the MessageTarget* as its creation parameter.
LRESULT CALLBACK OwnWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Subclasses a native control; the target's HandleMessage sees its messages first.
bool SubclassWindow(HWND window, MessageTarget* target);
void RemoveSubclass(HWND window);
// The next handler in a subclassed control's chain.
LRESULT CallSubclassDefault(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace qlx::widgets::win32
