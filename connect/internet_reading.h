#pragma once
// Turns what the system reports about connectivity into the library's answer.
#include <cstdint>

namespace qlx::connect {

// `connectivity` is a set of Network List Manager NLM_CONNECTIVITY flags. Only Internet
// connectivity over IPv4 or IPv6 counts; a local network or a subnet alone does not.
std::int32_t AnswerFromNetworkList(std::uint32_t connectivity);

// `connected` and `flags` are what InternetGetConnectedState returned. The offline mode the user
// can choose counts as not reachable, whatever connection is there.
std::int32_t AnswerFromConnectedState(bool connected, std::uint32_t flags);

}  // namespace qlx::connect
