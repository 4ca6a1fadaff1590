#include "platform/win32/widgets/window_procedure.h"

#include <commctrl.h>

namespace qlx::widgets::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 0x514C58;  // one subclass per control

// What to answer when a handler failed: a failed close request must not fall through to the default
// handling, which would destroy the window.
bool SwallowAfterFailure(UINT message) { return message == WM_CLOSE; }

// Hands the message to the window's object; true when the object answered it (in `result`). No
// exception leaves here.
bool Dispatch(MessageTarget* target, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (!target) return false;
  try {
    return target->HandleMessage(message, wParam, lParam, result);
  } catch (...) {
    result = 0;
    return SwallowAfterFailure(message);
  }
}

LRESULT CALLBACK SubclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                   DWORD_PTR data) {
  auto* target = reinterpret_cast<MessageTarget*>(data);
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, SubclassProcedure, id);
    if (target) target->WindowDestroyed();
    return DefSubclassProc(window, message, wParam, lParam);
  }
  if (LRESULT result = 0; Dispatch(target, message, wParam, lParam, result)) return result;
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK OwnWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    auto* target = static_cast<MessageTarget*>(create->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(target));
    if (target) target->WindowCreated(window);
    return DefWindowProcW(window, message, wParam, lParam);
  }
  auto* target = reinterpret_cast<MessageTarget*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    if (target) target->WindowDestroyed();
    return DefWindowProcW(window, message, wParam, lParam);
  }
  if (LRESULT result = 0; Dispatch(target, message, wParam, lParam, result)) return result;
  return DefWindowProcW(window, message, wParam, lParam);
}

bool SubclassWindow(HWND window, MessageTarget* target) {
  return SetWindowSubclass(window, SubclassProcedure, kSubclassId, reinterpret_cast<DWORD_PTR>(target)) != FALSE;
}

void RemoveSubclass(HWND window) { RemoveWindowSubclass(window, SubclassProcedure, kSubclassId); }

LRESULT CallSubclassDefault(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace qlx::widgets::win32
