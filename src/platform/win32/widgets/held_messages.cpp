#include "platform/win32/widgets/held_messages.h"

#include <string>
#include <variant>

#include "platform/win32/widgets/window_messages.h"
#include "platform/win32/widgets/window_procedure.h"

namespace qlx::widgets::win32 {
namespace {

// Per thread: a command and its windows belong to the thread that runs it.
thread_local int commandWaits = 0;

// Drawing and the questions a window answers from its state never start a handler, and a control's
// WM_NOTIFY points into its sender's memory, so it cannot wait; it comes from a control acting on
// something that was itself drawn, asked or held. A placement change points at its sender's data as
// well: the system places the window now, and the program reads the new place afterwards.
MessageTurn TurnOf(const WindowEvent& event) {
  if (std::holds_alternative<PaintRequest>(event) || std::holds_alternative<EraseRequest>(event) ||
      std::holds_alternative<ChildColor>(event) || std::holds_alternative<CursorQuery>(event) ||
      std::holds_alternative<ChildNotify>(event)) {
    return MessageTurn::Now;
  }
  if (std::holds_alternative<PositionChanged>(event)) return MessageTurn::SystemOnly;
  return MessageTurn::Later;
}

}  // namespace

CommandWait::CommandWait() { ++commandWaits; }
CommandWait::~CommandWait() { --commandWaits; }

void AnswerSentMessagesOnly() {
  MSG message;
  PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
}

MessageTurn TurnDuringCommand(MessageTarget* target, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A window nobody handles runs only the system's code.
  if (commandWaits == 0 || target == nullptr) return MessageTurn::Now;
  static const RegisteredMessages registered = RegisterWindowMessages();
  MessageTurn turn = MessageTurn::Now;
  if (message == BM_CLICK) {
    // Pressing the button is the button's own default handling, which ends in its click handler.
    turn = MessageTurn::Later;
  } else if (const auto event = DecodeMessage(message, wParam, lParam, registered)) {
    turn = TurnOf(*event);
  }
  if (turn == MessageTurn::Now) return turn;

  const bool queued = turn == MessageTurn::Later ? PostMessageW(window, message, wParam, lParam) != FALSE
                                                 : PostMessageW(window, kPlacementChangedMessage, 0, 0) != FALSE;
  if (!queued) {
    const DWORD error = GetLastError();
    target->FailureTrace().Report("window procedure during a console command",
                                  MessageText(message) + " could not wait for the command's end and is lost (error " +
                                      std::to_string(error) + ")");
  }
  return turn;
}

}  // namespace qlx::widgets::win32
