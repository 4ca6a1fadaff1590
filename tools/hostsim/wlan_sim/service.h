#pragma once
// What every call of the simulated wlanapi.dll shares: the host's state file (read on every call,
// since other processes change it) and the memory it hands out.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "host_state.h"

namespace qlx::hostsim::wlan_sim {

// This DLL, for the watcher thread that must keep it loaded until it ends.
HMODULE ThisModule();

// The state file: HOSTSIM_STATE of the calling process, else hostsim.state beside this DLL.
std::string StatePath();

// False when the file cannot be locked or read.
bool ReadHostState(HostState* state);

// Changes the state under the file's lock; when `change` returns true the state is written and the
// watchers of every process are told. False when the file could not be had.
bool UpdateHostState(const std::function<bool(HostState&)>& change);

// What a call answers when the state file could not be reached.
inline constexpr DWORD kStateUnavailable = ERROR_GEN_FAILURE;

std::int64_t WallClockMs();

// Zeroed memory for the caller, who gives it back through WlanFreeMemory; null when there is none.
void* AllocateForCaller(std::size_t bytes);
// False for a pointer this DLL did not hand out (or handed out and got back already).
bool FreeForCaller(void* memory);

}  // namespace qlx::hostsim::wlan_sim
