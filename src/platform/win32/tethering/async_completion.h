#pragma once
// Waiting for a WinRT asynchronous operation on the tethering worker: a completion handler that
// signals an event, and a bounded wait for it. An operation that does not finish within the bound is
// cancelled.
#include <windows.h>

#include <cstdint>

#include "platform/win32/tethering/tethering_abi.h"

namespace qlx::platform::win32::tethering {

enum class AsyncEnd { Completed, Failed, TimedOut };

// Waits for an action (ConfigureAccessPointAsync, the no-clients switch) to finish.
AsyncEnd WaitForAction(IAsyncAction* action, std::uint32_t boundMs);
// Waits for a start or stop; on completion `result` holds its result.
AsyncEnd WaitForOperation(IAsyncOperationOfResult* operation, std::uint32_t boundMs,
                          ITetheringOperationResult** result);

}  // namespace qlx::platform::win32::tethering
