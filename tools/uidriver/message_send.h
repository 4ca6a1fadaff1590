#pragma once
// Messages to windows of other processes: sent with a time-out so that a busy program cannot hang
// the driver, or posted when the caller must not wait for the handler (one that opens a modal window).
#include <windows.h>

namespace qlx::uidriver {

constexpr UINT kDefaultTimeoutMs = 10000;

// Returns the handler's result; throws Failure when the window is gone or did not answer in time.
// With skipHung a window that has not looked at its messages for a while fails at once, which keeps
// a search over many windows quick.
LRESULT SendOrFail(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT timeoutMs, bool skipHung = false);

enum class Delivery { kSend, kPost };

void Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam, Delivery delivery, UINT timeoutMs);

}  // namespace qlx::uidriver
