#include "is_internet_connected.h"

#include <windows.h>

#include "connected_state_now.h"
#include "connectivity_worker.h"

// Called on the program's window thread at every status check, so it returns what the library's
// own thread last found and never touches the caller's COM. Only a call that finds no answer kept
// yet waits, for a short bound, and then asks WinINet itself rather than guess; what it found is
// kept for the calls after it until the thread's own answer arrives.
extern "C" std::int32_t IsInternetConnected() {
  using namespace qlx::connect;
  StartWorkerOnce();
  if (const auto answer = LatestAnswer(kFirstAnswerWaitMs)) return *answer;
  const std::int32_t answer = AnswerFromConnectedStateNow();
  KeepUntilWorkerAnswers(answer);
  return answer;
}

// Runs under the loader lock: only signal, never wait, never start or end anything here. While the
// thread runs it holds the library, so this is reached on a FreeLibrary only once it has gone, and
// otherwise at process exit, when the system has already ended it.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_DETACH) qlx::connect::AskWorkerToStop();
  return TRUE;
}
