#pragma once
// Long work the window's thread must wait for (a console command, a web request on a worker thread)
// without looking hung: the thread's windows repaint and answer what other threads and processes send
// them, and what a sent message would start is held until the wait ends.
#include <windows.h>

#include <cstdint>

#include "platform/command_runner.h"

namespace qlx::platform::win32 {

enum class AnsweringWaitEnd { Signalled, TimedOut, Terminating };

// Waits until the object is signalled, `timeoutMs` has passed, or `terminating` (when given) is set.
AnsweringWaitEnd WaitAnswering(HANDLE object, std::uint32_t timeoutMs, const TerminationFlag* terminating);

}  // namespace qlx::platform::win32
