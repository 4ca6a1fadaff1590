// How the reported connectivity becomes the library's answer.
#include "internet_reading.h"

#include <windows.h>
#include <netlistmgr.h>
#include <wininet.h>

#include <gtest/gtest.h>

#include "is_internet_connected.h"

namespace qlx::connect {
namespace {

// Reachable only when the IPV4_INTERNET or IPV6_INTERNET bit is set; subnet, local-network and
// no-traffic bits alone count as unreachable.
TEST(InternetReading, NetworkListCountsOnlyInternetConnectivity) {
  struct Case {
    const char* what;
    std::uint32_t connectivity;
    std::int32_t answer;
  };
  const Case cases[] = {
      {"disconnected", NLM_CONNECTIVITY_DISCONNECTED, kInternetUnreachable},
      {"no traffic on either version", NLM_CONNECTIVITY_IPV4_NOTRAFFIC | NLM_CONNECTIVITY_IPV6_NOTRAFFIC,
       kInternetUnreachable},
      {"IPv4 subnet and local network only", NLM_CONNECTIVITY_IPV4_SUBNET | NLM_CONNECTIVITY_IPV4_LOCALNETWORK,
       kInternetUnreachable},
      {"IPv6 local network only", NLM_CONNECTIVITY_IPV6_SUBNET | NLM_CONNECTIVITY_IPV6_LOCALNETWORK,
       kInternetUnreachable},
      {"IPv4 Internet", NLM_CONNECTIVITY_IPV4_INTERNET, kInternetReachable},
      {"IPv6 Internet only", NLM_CONNECTIVITY_IPV6_INTERNET | NLM_CONNECTIVITY_IPV4_LOCALNETWORK,
       kInternetReachable},
      {"both versions", NLM_CONNECTIVITY_IPV4_INTERNET | NLM_CONNECTIVITY_IPV6_INTERNET, kInternetReachable},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnswerFromNetworkList(c.connectivity), c.answer) << c.what;
  }
}

// Reachable needs the connected flag true and no OFFLINE bit in the flags; LAN, modem and proxy
// all answer the same way.
TEST(InternetReading, ConnectedStateHonoursOfflineMode) {
  struct Case {
    const char* what;
    bool connected;
    std::uint32_t flags;
    std::int32_t answer;
  };
  const Case cases[] = {
      {"no connection", false, 0, kInternetUnreachable},
      {"configured but not connected", false, INTERNET_CONNECTION_CONFIGURED, kInternetUnreachable},
      {"LAN", true, INTERNET_CONNECTION_LAN, kInternetReachable},
      {"modem", true, INTERNET_CONNECTION_MODEM, kInternetReachable},
      {"proxy", true, INTERNET_CONNECTION_PROXY, kInternetReachable},
      {"LAN in offline mode", true, INTERNET_CONNECTION_LAN | INTERNET_CONNECTION_OFFLINE, kInternetUnreachable},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnswerFromConnectedState(c.connected, c.flags), c.answer) << c.what;
  }
}

}  // namespace
}  // namespace qlx::connect
