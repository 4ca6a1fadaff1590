// The portable values of the hosted network: the one text form of a hardware address and of an
// adapter GUID (the hosted network's adapter is found in IP Helper's list by that text), the names of
// the system's reason numbers, and which names and passphrases the system can be given at all.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/guid_text.h"
#include "platform/mac_address.h"
#include "platform/wlan_hosted_network_service.h"

namespace qlx::platform {
namespace {

TEST(MacAddressText, LowercasePairsJoinedByColonsWithLeadingZeros) {
  struct Case {
    MacAddress mac;
    const char* text;
  };
  const Case cases[] = {
      {{{0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}, "00:00:00:00:00:00"},
      {{{0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}}, "aa:bb:cc:dd:ee:ff"},
      {{{0x02, 0x1A, 0x0B, 0xF0, 0x09, 0x7E}}, "02:1a:0b:f0:09:7e"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.mac.Text(), c.text);
}

TEST(MacAddressOrder, AddressesDifferingInOneByteAreDistinctInASet) {
  const MacAddress a{{0x02, 0, 0, 0, 0, 0x01}};
  const MacAddress b{{0x02, 0, 0, 0, 0, 0x02}};
  const std::set<MacAddress> macs{a, b, a};
  EXPECT_EQ(macs.size(), 2u);
  EXPECT_TRUE(macs.contains(MacAddress{{0x02, 0, 0, 0, 0, 0x02}}));
}

TEST(BracedGuidText, WritesTheGroupsUppercaseWithLeadingZeros) {
  struct Case {
    std::uint32_t data1;
    std::uint16_t data2, data3;
    std::array<std::uint8_t, 8> data4;
    const char* text;
  };
  const Case cases[] = {
      // Wine's loopback adapter.
      {0x00000001, 0x0000, 0x0000, {0x00, 0x00, 0x4E, 0x65, 0x74, 0x44, 0x65, 0x76},
       "{00000001-0000-0000-0000-4E6574446576}"},
      {0x9A3B2C1D, 0x0F0E, 0xABCD, {0xEF, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD},
       "{9A3B2C1D-0F0E-ABCD-EF01-23456789ABCD}"},
      {0xFFFFFFFF, 0xFFFF, 0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
       "{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}"},
  };
  for (const Case& c : cases) EXPECT_EQ(BracedGuidText(c.data1, c.data2, c.data3, c.data4), c.text);
}

TEST(HostedNetworkReasonName, NamesEachOfTheSystemsNumbersAndNoOther) {
  struct Case {
    HostedNetworkReason reason;
    const char* name;
  };
  const Case cases[] = {
      {HostedNetworkReason::Success, "success"},
      {HostedNetworkReason::ElevationRequired, "elevation_required"},
      {HostedNetworkReason::InterfaceUnavailable, "interface_unavailable"},
      {HostedNetworkReason::PeerArrived, "peer_arrived"},
      {HostedNetworkReason::PeerTimeout, "peer_timeout"},
      {HostedNetworkReason::GpDenied, "gp_denied"},
      {HostedNetworkReason::ServiceAvailableOnVirtualStation, "service_available_on_virtual_station"},
      {static_cast<HostedNetworkReason>(29), "unknown"},
      {static_cast<HostedNetworkReason>(0xFFFFFFFF), "unknown"},
  };
  for (const Case& c : cases) EXPECT_EQ(HostedNetworkReasonName(c.reason), c.name) << static_cast<int>(c.reason);
  // The enumeration's numbers are the system's: each of the 29 has a name of its own.
  std::set<std::string_view> names;
  for (std::uint32_t n = 0; n <= 28; ++n) names.insert(HostedNetworkReasonName(static_cast<HostedNetworkReason>(n)));
  EXPECT_EQ(names.size(), 29u);
  EXPECT_FALSE(names.contains("unknown"));
}

TEST(HostedNetworkValues, NamesOf1To32BytesAndPassphrasesOf8To63PrintableAsciiCharacters) {
  struct Case {
    std::string value;
    bool ssid, passphrase;
  };
  const Case cases[] = {
      {"", false, false},
      {"a", true, false},
      {"1234567", true, false},
      {"12345678", true, true},
      {std::string(32, 'x'), true, true},
      {std::string(33, 'x'), false, true},
      {std::string(63, 'x'), false, true},
      {std::string(64, 'x'), false, false},
      {"pass word~", true, true},
      {"pass\tword", true, false},
      {"schl\xC3\xBCssel", true, false},  // UTF-8 is no ASCII
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitsSsid(c.value), c.ssid) << c.value;
    EXPECT_EQ(IsPassphrase(c.value), c.passphrase) << c.value;
  }
}

}  // namespace
}  // namespace qlx::platform
