#pragma once
// The state file as the simulator's DLLs reach it: every failure, exceptions included, becomes false,
// since nothing may be thrown across a DLL's calls.
#include <functional>

#include "host_state.h"
#include "state_file.h"

namespace qlx::hostsim {

bool ReadStateForDll(const StateFile& file, HostState* state);
bool UpdateStateForDll(const StateFile& file, const std::function<bool(HostState&)>& change);

}  // namespace qlx::hostsim
