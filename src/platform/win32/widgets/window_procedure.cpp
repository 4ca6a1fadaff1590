/*
 * Routes each message of the backend's own windows and of subclassed native controls to the
 * MessageTarget behind the window. OwnWindowProc finds that target in GWLP_USERDATA, and
 * SubclassProcedure gets it as subclass data. Both end the link at WM_NCDESTROY before telling the
 * target. Every other message first goes through TurnDuringCommand, which decides whether it runs
 * now, waits or goes only to the system. When it runs now, Dispatch offers it to the target, and
 * the default procedure gets it when the target does not answer.
 */
#include "platform/win32/widgets/window_procedure.h"

#include <commctrl.h>

#include <cstdio>
#include <new>

#include "platform/win32/widgets/held_messages.h"

namespace qlx::widgets::win32 {
namespace {

// SubclassWindow and RemoveSubclass pass this same id, so subclassing one control again with this
// procedure updates its data instead of adding a second entry.
constexpr UINT_PTR kSubclassId = 0x514C58;  // one subclass per control

// What to answer when a handler failed: a failed close request must not fall through to the default
// handling, which would destroy the window.
bool SwallowAfterFailure(UINT message) { return message == WM_CLOSE; }

// Called inside the catch block of a failed handler.
void ReportFailedHandler(const MessageTarget& target, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  // Only describing the failure is guarded: if building the handler text or the exception text
  // runs out of memory, a fixed text is reported instead.
  platform::Trace& trace = target.FailureTrace();
  try {
    trace.Report(target.FailedHandler(message, wParam, lParam), platform::CurrentExceptionText());
  } catch (const std::bad_alloc&) {
    trace.Report("window procedure", "a handler failed, and there was no memory left to describe it");
  }
}

// Hands the message to the window's object; true when the object answered it (in `result`). No
// exception leaves here: the system's code called this procedure and cannot unwind. One that escapes
// a handler is reported, and the message counts as answered as far as the handler got.
bool Dispatch(MessageTarget* target, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // A window without a target goes straight to default handling, for example messages that arrive
  // before WM_NCCREATE has stored one.
  if (!target) return false;
  try {
    return target->HandleMessage(message, wParam, lParam, result);
  } catch (...) {
    ReportFailedHandler(*target, message, wParam, lParam);
    result = 0;
    // After a failure only WM_CLOSE counts as answered, with 0. Every other message goes on to the
    // default procedure as if the target had not handled it.
    return SwallowAfterFailure(message);
  }
}

// Only the messages listed here get a name; any other returns null, and MessageText then prints
// only the number.
const char* MessageName(UINT message) {
  switch (message) {
    case WM_CLOSE: return "WM_CLOSE";
    case WM_COMMAND: return "WM_COMMAND";
    case WM_NOTIFY: return "WM_NOTIFY";
    case WM_TIMER: return "WM_TIMER";
    case WM_PAINT: return "WM_PAINT";
    case WM_SIZE: return "WM_SIZE";
    case WM_KEYDOWN: return "WM_KEYDOWN";
    case WM_KEYUP: return "WM_KEYUP";
    case WM_CHAR: return "WM_CHAR";
    case WM_LBUTTONDOWN: return "WM_LBUTTONDOWN";
    case WM_LBUTTONUP: return "WM_LBUTTONUP";
    case WM_LBUTTONDBLCLK: return "WM_LBUTTONDBLCLK";
    case WM_RBUTTONUP: return "WM_RBUTTONUP";
    case WM_MOUSEWHEEL: return "WM_MOUSEWHEEL";
    case WM_ACTIVATE: return "WM_ACTIVATE";
    case WM_SYSCOMMAND: return "WM_SYSCOMMAND";
    case WM_SETFOCUS: return "WM_SETFOCUS";
    case WM_KILLFOCUS: return "WM_KILLFOCUS";
    default: return nullptr;
  }
}

LRESULT CALLBACK SubclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                   DWORD_PTR data) {
  auto* target = reinterpret_cast<MessageTarget*>(data);
  // WM_NCDESTROY ends the link: the subclass is removed before the target is told, and the message
  // still reaches the next procedure in the chain.
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, SubclassProcedure, id);
    if (target) target->WindowDestroyed();
    return DefSubclassProc(window, message, wParam, lParam);
  }
  // Messages that are held or meant only for the system never reach the target. Later answers 0
  // with no default handling at all.
  switch (TurnDuringCommand(target, window, message, wParam, lParam)) {
    case MessageTurn::Later: return 0;
    case MessageTurn::SystemOnly: return DefSubclassProc(window, message, wParam, lParam);
    case MessageTurn::Now: break;
  }
  if (LRESULT result = 0; Dispatch(target, message, wParam, lParam, result)) return result;
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

// For example, 0x0111 gives "WM_COMMAND (0x0111)" and 0x0400 gives "message 0x0400". The widest
// value, "0xFFFFFFFF", fits in the 16-character buffer.
std::string MessageText(UINT message) {
  char number[16];
  std::snprintf(number, sizeof number, "0x%04X", message);
  const char* name = MessageName(message);
  return name ? std::string(name) + " (" + number + ")" : std::string("message ") + number;
}

LRESULT CALLBACK OwnWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The target is stored on WM_NCCREATE, the first message that carries the creation parameters,
  // so that every later message can find it.
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    auto* target = static_cast<MessageTarget*>(create->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(target));
    if (target) target->WindowCreated(window);
    return DefWindowProcW(window, message, wParam, lParam);
  }
  auto* target = reinterpret_cast<MessageTarget*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // The stored pointer is cleared before WindowDestroyed, so that no later message can be
  // dispatched to a target that may already be gone.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    if (target) target->WindowDestroyed();
    return DefWindowProcW(window, message, wParam, lParam);
  }
  switch (TurnDuringCommand(target, window, message, wParam, lParam)) {
    case MessageTurn::Later: return 0;
    case MessageTurn::SystemOnly: return DefWindowProcW(window, message, wParam, lParam);
    case MessageTurn::Now: break;
  }
  if (LRESULT result = 0; Dispatch(target, message, wParam, lParam, result)) return result;
  return DefWindowProcW(window, message, wParam, lParam);
}

// False when the system refuses. The target pointer becomes the subclass data that
// SubclassProcedure casts back.
bool SubclassWindow(HWND window, MessageTarget* target) {
  return SetWindowSubclass(window, SubclassProcedure, kSubclassId, reinterpret_cast<DWORD_PTR>(target)) != FALSE;
}

void RemoveSubclass(HWND window) { RemoveWindowSubclass(window, SubclassProcedure, kSubclassId); }

LRESULT CallSubclassDefault(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace qlx::widgets::win32
