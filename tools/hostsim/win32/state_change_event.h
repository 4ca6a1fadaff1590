#pragma once
// A named event per state file, set after every write, so that the simulated wlanapi.dll's watcher
// (in whatever process loaded it) reads the state again at once instead of polling it.
#include <string>

namespace qlx::hostsim {

// The event's name for the state file as the writer and the watcher both name it (HOSTSIM_STATE as
// given, or the default path): "Local\qlx-hostsim-state-" and a hash of the path folded to lower case.
std::wstring StateChangeEventName(const std::string& statePath);

// Sets the event when a watcher has made it; without a watcher there is nothing to tell.
void AnnounceStateChange(const std::string& statePath);

}  // namespace qlx::hostsim
