/*
 * Converts hosted-network hardware addresses to the ARP table's dashed form and looks them up by
 * fixed columns in raw `arp -a` bytes, preferring an entry inside the hosted subnet.
 * IsInHostedSubnet does that filtering and can also be called on its own.
 */
#include "hostednet/readers/arp_output.h"

#include "text/console_text.h"
#include "text/lines.h"

namespace qlx::hostednet {
namespace {

constexpr size_t kAddressColumn = 3;
constexpr size_t kMacColumn = 25;
constexpr size_t kFieldLength = 17;

}  // namespace

std::string MacToArpForm(std::string_view mac) {
  std::string converted(mac);
  for (char& c : converted) {
    if (c == ':') c = '-';
  }
  return converted;
}

bool IsInHostedSubnet(std::string_view address, std::string_view prefix) {
  if (prefix.empty()) return address.empty();
  if (!text::StartsWith(address, prefix)) return false;
  std::string_view host = address.substr(prefix.size());
  while (!host.empty() && host.back() == ' ') host.remove_suffix(1);
  if (host.empty() || host.size() > 3) return false;
  for (char c : host) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string ArpAddressFor(std::string_view arpBytes, std::string_view arpFormMac, std::string_view prefix) {
  std::string address;
  if (arpFormMac.size() != kFieldLength) return address;
  for (std::string_view line : text::SplitLines(arpBytes)) {
    if (text::Columns(line, kMacColumn, kFieldLength) == arpFormMac) {
      address = std::string(text::Columns(line, kAddressColumn, kFieldLength));
      // A hosted match stops the scan; any other match is overwritten by later ones, so the last
      // stays.
      if (IsInHostedSubnet(address, prefix)) break;
    }
  }
  return address;
}

}  // namespace qlx::hostednet
