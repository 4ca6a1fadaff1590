/*
 * Maps what the Network List Manager or WinINet reports onto kInternetReachable or
 * kInternetUnreachable.
 */
#include "internet_reading.h"

#include <windows.h>
#include <netlistmgr.h>
#include <wininet.h>

#include "is_internet_connected.h"

namespace qlx::connect {

std::int32_t AnswerFromNetworkList(std::uint32_t connectivity) {
  // Example: NLM_CONNECTIVITY_IPV4_SUBNET alone shares no bit with this mask, so it gives
  // unreachable.
  constexpr std::uint32_t kInternet = NLM_CONNECTIVITY_IPV4_INTERNET | NLM_CONNECTIVITY_IPV6_INTERNET;
  return (connectivity & kInternet) != 0 ? kInternetReachable : kInternetUnreachable;
}

std::int32_t AnswerFromConnectedState(bool connected, std::uint32_t flags) {
  if (!connected || (flags & INTERNET_CONNECTION_OFFLINE) != 0) return kInternetUnreachable;
  return kInternetReachable;
}

}  // namespace qlx::connect
