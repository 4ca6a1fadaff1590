#pragma once
// The life of the process: the entry's three decisions (relaunch elevated, hand over to the running
// instance, or start), then for a start the windows and the message loop.
#include "platform/trace.h"

namespace qlx::platform::win32 {

// Exit codes of the process.
inline constexpr int kExitDone = 0;            // ended normally, relaunched, handed over, or refused
inline constexpr int kExitStartupFailed = 1;   // the windows could not be made

// `commandLine` is the whole line as GetCommandLineW gives it. Returns when the process should end.
// Failures stopped on the way (in a window procedure, or on the way out of the windows' creation or
// the message loop) are reported to `trace`.
int RunProgram(const wchar_t* commandLine, Trace& trace);

}  // namespace qlx::platform::win32
