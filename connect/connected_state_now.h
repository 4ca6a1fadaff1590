#pragma once
// WinINet's view of the connections, asked now: the answer when the Network List Manager is not there.
#include <cstdint>

namespace qlx::connect {

// Reads only the local configuration; nothing goes over the network.
std::int32_t AnswerFromConnectedStateNow();

}  // namespace qlx::connect
