/*
 * Copies the StateFile before each call, so a const reference can drive Read and Update, and turns
 * any exception into false.
 */
#include "win32/dll_state_access.h"

namespace qlx::hostsim {

bool ReadStateForDll(const StateFile& file, HostState* state) {
  try {
    StateFile reader = file;
    return reader.Read(state, nullptr);
  } catch (...) {
    return false;
  }
}

bool UpdateStateForDll(const StateFile& file, const std::function<bool(HostState&)>& change) {
  try {
    StateFile writer = file;
    return writer.Update(change, nullptr);
  } catch (...) {
    return false;
  }
}

}  // namespace qlx::hostsim
