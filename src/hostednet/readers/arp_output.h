#pragma once
// Reader of `arp -a` output, and the hosted-subnet test that decides whether a client has its address.
#include <string>
#include <string_view>

namespace qlx::hostednet {

// "00:1a:2b:3c:4d:5e" (as the hosted network prints it) to "00-1a-2b-3c-4d-5e" (as the ARP table does).
std::string MacToArpForm(std::string_view mac);

// True when `address` (the 17-character ARP address field, trailing blanks included, or a bare address)
// lies in the hosted network: it begins with `hostedNetPrefix` (the adapter's address up to and including
// its last dot) and the rest is a host number. Any prefix length works, so 10.0.0.x and 192.168.0.x
// networks are recognised as well as 192.168.137.x. An empty prefix matches only an empty address.
bool IsInHostedSubnet(std::string_view address, std::string_view hostedNetPrefix);

// The address field (17 characters from column 3) of the ARP entry for `arpFormMac` (columns 25-41).
// Lines are scanned from the top; the first entry in the hosted subnet wins, otherwise the last entry
// found; empty when the table has no entry for it. Broadcast and multicast entries never match a client.
std::string ArpAddressFor(std::string_view arpBytes, std::string_view arpFormMac, std::string_view hostedNetPrefix);

}  // namespace qlx::hostednet
