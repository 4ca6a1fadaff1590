#pragma once
// While a console command runs, the thread answers the messages that other threads and processes send
// to its windows, so that it never looks hung, and yet runs none of the program's handlers in the
// middle of the command: such a handler could start another command, or change what the running one
// is about to read. The runner's wait opens a CommandWait; meanwhile the window procedures ask
// TurnDuringCommand what to do with each message before their target sees it.
#include <windows.h>

namespace qlx::widgets::win32 {

class MessageTarget;

// Marks this thread as waiting for a command for as long as the object lives.
class CommandWait {
 public:
  CommandWait();
  ~CommandWait();
  CommandWait(const CommandWait&) = delete;
  CommandWait& operator=(const CommandWait&) = delete;
};

enum class MessageTurn {
  Now,         // handled as usual: outside a command, and for painting, colours, the cursor and queries
  Later,       // answered with 0 now; a copy was posted, to be handled once the command has ended
  SystemOnly,  // the system's default handling now; the program's part was posted for later
};

// Answers what other threads and processes have sent to this thread's windows; posted and input
// messages stay queued. Looking at the queue this way also shows the system that the thread is alive,
// so its windows are not marked "Not Responding". Open a CommandWait around it to hold the handlers.
void AnswerSentMessagesOnly();

// What the window procedure of `target`'s window does with the message now; posts what waits.
MessageTurn TurnDuringCommand(MessageTarget* target, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace qlx::widgets::win32
