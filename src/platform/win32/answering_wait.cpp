#include "platform/win32/answering_wait.h"

#include <algorithm>

#include "platform/win32/widgets/held_messages.h"

namespace qlx::platform::win32 {
namespace {

// The flag is looked at, the windows repainted and sent messages answered at least this often.
constexpr DWORD kWaitSliceMs = 100;

BOOL CALLBACK RepaintWindowTree(HWND window, LPARAM) {
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  return TRUE;
}

// Paints what is invalid in this thread's windows by calling their paint handlers directly; taking
// WM_PAINT from the queue would hand out posted and input messages as well.
void RepaintThreadWindows() {
  EnumThreadWindows(GetCurrentThreadId(), RepaintWindowTree, 0);
  // Marks the paint state as seen, so that a window that never validates itself does not wake the
  // wait over and over.
  GetQueueStatus(QS_PAINT);
}

}  // namespace

AnsweringWaitEnd WaitAnswering(HANDLE object, std::uint32_t timeoutMs, const TerminationFlag* terminating) {
  // A sent message is answered at once, but what it would start waits for the end of the wait.
  const widgets::win32::CommandWait commandWait;
  const ULONGLONG start = GetTickCount64();
  RepaintThreadWindows();
  for (;;) {
    if (terminating && terminating->IsSet()) return AnsweringWaitEnd::Terminating;
    const ULONGLONG elapsed = GetTickCount64() - start;
    if (elapsed >= timeoutMs) return AnsweringWaitEnd::TimedOut;
    const DWORD slice = static_cast<DWORD>(std::min<ULONGLONG>(kWaitSliceMs, timeoutMs - elapsed));
    const DWORD woke = MsgWaitForMultipleObjects(1, &object, FALSE, slice, QS_PAINT | QS_SENDMESSAGE);
    if (woke == WAIT_OBJECT_0) return AnsweringWaitEnd::Signalled;
    if (woke != WAIT_FAILED) widgets::win32::AnswerSentMessagesOnly();
    if (woke == WAIT_OBJECT_0 + 1) {
      RepaintThreadWindows();
    } else if (woke == WAIT_FAILED) {
      // Without the message wait, still wait on the object alone, slice by slice.
      if (WaitForSingleObject(object, slice) == WAIT_OBJECT_0) return AnsweringWaitEnd::Signalled;
    }
  }
}

}  // namespace qlx::platform::win32
