// connect.dll as the simulator provides it: the Internet is reachable exactly when the hostsim
// state says so. It reads the same state file as the simulated console tools.
#include <windows.h>

#include <chrono>
#include <string>

#include "state_file.h"
#include "win32/module_state_path.h"

// 0 when the simulated Internet is reachable; 1 when it is not or the state cannot be read.
extern "C" int IsInternetConnected() {
  try {
    // The program asks on its window thread, so a state file locked for long counts as no answer.
    qlx::hostsim::StateFile file(
        qlx::hostsim::ModuleStatePath(qlx::hostsim::ModuleAt(reinterpret_cast<const void*>(&IsInternetConnected))),
        std::chrono::milliseconds(500));
    qlx::hostsim::HostState state;
    if (!file.Read(&state, nullptr)) return 1;
    return state.internet ? 0 : 1;
  } catch (...) {
    return 1;
  }
}
