/*
 * Asks WinINet's InternetGetConnectedState now and turns its result into the library's answer.
 */
#include "connected_state_now.h"

#include <windows.h>
#include <wininet.h>

#include "internet_reading.h"

namespace qlx::connect {

std::int32_t AnswerFromConnectedStateNow() {
  DWORD flags = 0;
  const bool connected = InternetGetConnectedState(&flags, 0) != FALSE;
  return AnswerFromConnectedState(connected, flags);
}

}  // namespace qlx::connect
