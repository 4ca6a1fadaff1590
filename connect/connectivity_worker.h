#pragma once
// The library's background thread: keeps the latest answer about the Internet so that a call can
// return it at once.
//
// The thread starts with the first call, not when the library is loaded, and holds a reference to
// the library for as long as it runs. So a FreeLibrary by the program does not take the code away
// from under it: the library stays in memory until the process ends, and a later LoadLibrary finds
// it there with its answer ready. The thread ends only when told to; it lets go of its reference
// with FreeLibraryAndExitThread, the one way to leave code that may be unloaded on the way out.
#include <windows.h>

#include <cstdint>
#include <optional>

namespace qlx::connect {

// How long a call waits for the thread's first answer before asking WinINet itself.
inline constexpr DWORD kFirstAnswerWaitMs = 40;
// How often the thread asks again even when no change has been reported.
inline constexpr DWORD kRefreshMs = 2000;

// Starts the thread on the first call from any thread; later calls return at once.
void StartWorkerOnce();

// The latest answer kept, waiting up to `waitMs` for the thread's first one when none is kept yet.
// Nothing when the thread could not be started or has not answered in time.
std::optional<std::int32_t> LatestAnswer(DWORD waitMs);

// Keeps an answer a caller found itself while the thread had none yet, so that later calls need not
// ask again; the thread's first answer replaces it. Does nothing once the thread has answered, or
// when there is no thread to replace it.
void KeepUntilWorkerAnswers(std::int32_t answer);

// Asks the thread to end; never waits for it, so it is safe under the loader lock.
void AskWorkerToStop();

}  // namespace qlx::connect
