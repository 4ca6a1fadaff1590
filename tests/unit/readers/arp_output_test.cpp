/*
 * Checks the ARP helpers. MacToArpForm turns a colon-separated hardware address into the dashed
 * form the arp listing prints. IsInHostedSubnet tests one padded address column against a dotted
 * prefix. ArpAddressFor searches a whole listing for a client's dashed address and prefers the row
 * inside the hosted prefix. Expected addresses keep their column padding, so trailing blanks are
 * part of every compared value.
 */
#include <gtest/gtest.h>

#include "hostednet/readers/arp_output.h"

namespace qlx::hostednet {
namespace {

TEST(Arp, MacToArpFormReplacesEveryColon) {
  EXPECT_EQ(MacToArpForm("00:1a:2b:3c:4d:5e"), "00-1a-2b-3c-4d-5e");
  // An empty address maps to an empty result rather than failing.
  EXPECT_EQ(MacToArpForm(""), "");
}

// After the prefix there must be one host number of up to three digits and then only blanks: 254
// passes, while 1234, a further dotted part or nothing at all fails. An empty prefix matches only
// an empty address.
TEST(Arp, HostedSubnetAcceptsAnyPrefixLengthFollowedByAHostNumber) {
  struct Case {
    std::string_view address, prefix;
    bool inSubnet;
  } cases[] = {
      {"192.168.137.45   ", "192.168.137.", true},
      {"192.168.137.2    ", "192.168.137.", true},
      {"192.168.137.254  ", "192.168.137.", true},
      {"10.0.0.23        ", "10.0.0.", true},
      {"192.168.0.7      ", "192.168.0.", true},
      {"192.168.1.45     ", "192.168.137.", false},
      {"10.0.0.0.5       ", "10.0.0.", false},   // the rest must be one host number
      {"10.0.0.         ", "10.0.0.", false},
      {"10.0.0.1234     ", "10.0.0.", false},
      {"", "192.168.137.", false},
      {"", "", true},
      {"1.2.3.4", "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsInHostedSubnet(c.address, c.prefix), c.inSubnet) << c.address << " / " << c.prefix;
  }
}

// The first client's address appears under two interfaces, once outside the hosted subnet and once
// inside it, so the lookup has to choose between two matching rows. Lines end in CR LF as the
// console writes them.
constexpr std::string_view kArp =
    "\r\n"
    "Interface: 10.0.2.15 --- 0x4\r\n"
    "  Internet Address      Physical Address      Type\r\n"
    "  10.0.2.99             00-1a-2b-3c-4d-5e     dynamic   \r\n"
    "\r\n"
    "Interface: 192.168.137.1 --- 0x1b\r\n"
    "  Internet Address      Physical Address      Type\r\n"
    "  192.168.137.45        00-1a-2b-3c-4d-5e     dynamic   \r\n"
    "  192.168.137.77        a4-5e-60-11-22-33     dynamic   \r\n"
    "  192.168.137.255       ff-ff-ff-ff-ff-ff     static    \r\n"
    "  224.0.0.22            01-00-5e-00-00-16     static    \r\n";

TEST(Arp, AddressForAClientPrefersItsEntryInTheHostedSubnet) {
  struct Case {
    const char* what;
    std::string_view mac, prefix, address;
  } cases[] = {
      {"entry on another interface comes first", "00-1a-2b-3c-4d-5e", "192.168.137.", "192.168.137.45   "},
      {"no hosted entry: the last one found", "00-1a-2b-3c-4d-5e", "172.16.0.", "192.168.137.45   "},
      {"second client", "a4-5e-60-11-22-33", "192.168.137.", "192.168.137.77   "},
      {"client without an entry yet", "12-34-56-78-9a-bc", "192.168.137.", ""},
      {"empty address from a missing client line", "", "192.168.137.", ""},
  };
  // When no matching row lies in the prefix, the last match found is returned. An unknown or empty
  // hardware address yields an empty string.
  for (const auto& c : cases) EXPECT_EQ(ArpAddressFor(kArp, c.mac, c.prefix), c.address) << c.what;
}

}  // namespace
}  // namespace qlx::hostednet
