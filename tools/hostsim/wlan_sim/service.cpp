/*
 * Gives every call of the DLL its shared plumbing. Each read or update opens the state file afresh
 * at this module's path with a five-second lock wait, and an update that writes announces the
 * change. Memory for callers comes from the process heap and is recorded in a set, so
 * WlanFreeMemory frees only blocks handed out here.
 */
#include "service.h"

#include <chrono>
#include <mutex>
#include <set>

#include "state_file.h"
#include "win32/dll_state_access.h"
#include "win32/module_state_path.h"
#include "win32/state_change_event.h"

namespace qlx::hostsim::wlan_sim {

namespace {

StateFile TheStateFile() {
  // A program calls the WLAN API on a worker thread with bounds of its own; a file locked this long
  // is a broken test, not a slow PC.
  return StateFile(StatePath(), std::chrono::seconds(5));
}

std::mutex allocationsLock;
std::set<void*> allocations;

}  // namespace

// The module is found from the address of a function inside this DLL.
HMODULE ThisModule() { return ModuleAt(reinterpret_cast<const void*>(&ThisModule)); }

std::string StatePath() { return ModuleStatePath(ThisModule()); }

bool ReadHostState(HostState* state) { return ReadStateForDll(TheStateFile(), state); }

bool UpdateHostState(const std::function<bool(HostState&)>& change) {
  bool written = false;
  const bool done = UpdateStateForDll(TheStateFile(), [&](HostState& state) {
    written = change(state);
    return written;
  });
  // Watchers are told only when the change was actually written.
  if (done && written) AnnounceStateChange(StatePath());
  return done;
}

std::int64_t WallClockMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void* AllocateForCaller(std::size_t bytes) {
  // A request for zero bytes gets one, so the caller still receives a distinct pointer that is
  // recorded.
  void* memory = HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, bytes == 0 ? 1 : bytes);
  if (!memory) return nullptr;
  const std::lock_guard lock(allocationsLock);
  allocations.insert(memory);
  return memory;
}

bool FreeForCaller(void* memory) {
  {
    const std::lock_guard lock(allocationsLock);
    // A pointer not in the set, or already freed, is never passed to HeapFree.
    if (allocations.erase(memory) == 0) return false;
  }
  HeapFree(GetProcessHeap(), 0, memory);
  return true;
}

}  // namespace qlx::hostsim::wlan_sim
