#pragma once
// The one function connect.dll exports, as the program looks it up by name.
#include <cstdint>

namespace qlx::connect {

// The answers the function gives; callers must treat every non-zero value as "not reachable".
inline constexpr std::int32_t kInternetReachable = 0;
inline constexpr std::int32_t kInternetUnreachable = 1;

// The type of the exported function, for GetProcAddress.
using IsInternetConnectedProc = std::int32_t (*)();

}  // namespace qlx::connect

extern "C" std::int32_t IsInternetConnected();
