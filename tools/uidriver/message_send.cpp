/*
 * Wraps SendMessageTimeoutW and PostMessageW so that every failed delivery becomes a Failure
 * naming the message and window in hex. Deliver chooses between waiting for the handler and only
 * queueing the message.
 */
#include "message_send.h"

#include <string>

#include "driver_error.h"
#include "text_format.h"

namespace qlx::uidriver {

LRESULT SendOrFail(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT timeoutMs, bool skipHung) {
  DWORD_PTR result = 0;
  UINT flags = skipHung ? SMTO_ABORTIFHUNG : SMTO_NORMAL;
  if (SendMessageTimeoutW(window, message, wParam, lParam, flags, timeoutMs, &result) == 0) {
    // A zero return covers both a vanished window and a time-out. GetLastError tells them apart,
    // and any error other than an invalid handle is reported as a time-out.
    DWORD error = GetLastError();
    std::string which =
        "message " + HexNumber(message, 4) + " to window " + HexNumber(reinterpret_cast<std::uintptr_t>(window), 8);
    if (error == ERROR_INVALID_WINDOW_HANDLE) throw Failure(which + " failed: the window is gone");
    throw Failure(which + " was not answered within " + std::to_string(timeoutMs) +
                  " ms (a handler that opens a modal window needs --post)");
  }
  return static_cast<LRESULT>(result);
}

void Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam, Delivery delivery, UINT timeoutMs) {
  if (delivery == Delivery::kSend) {
    SendOrFail(window, message, wParam, lParam, timeoutMs);
    return;
  }
  // Posting does not wait, so only a failure to queue is reported and the handler's result is
  // lost.
  if (!PostMessageW(window, message, wParam, lParam)) {
    throw Failure("could not post message " + HexNumber(message, 4) + " to window " +
                  HexNumber(reinterpret_cast<std::uintptr_t>(window), 8));
  }
}

}  // namespace qlx::uidriver
