// `arp -a` output and the client it is searched for. The input is the client's hardware address as
// the hosted network prints it, a line end, the hosted network's address prefix, a line end, and the
// ARP table: the three things the device monitor passes in.
#include "hostednet/readers/arp_output.h"

#include "fuzz/fuzz_support.h"
#include "text/console_text.h"
#include "text/lines.h"

using namespace qlx::hostednet;
using qlx::fuzz::Check;
using qlx::fuzz::TakeLine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input = qlx::fuzz::AsText(data, size);
  const std::string_view clientMac = TakeLine(input);
  const std::string_view prefix = TakeLine(input);
  const std::string_view table = input;

  const std::string arpMac = MacToArpForm(clientMac);
  Check(arpMac.size() == clientMac.size() && arpMac.find(':') == std::string::npos,
        "the ARP form of an address has its length and no colon");

  const std::string address = ArpAddressFor(table, arpMac, prefix);
  Check(address.size() <= 17, "an ARP address field has at most 17 characters");
  if (!address.empty()) {
    bool listed = false;
    for (std::string_view line : qlx::text::SplitLines(table)) {
      listed = listed || (qlx::text::Columns(line, 25, 17) == arpMac && qlx::text::Columns(line, 3, 17) == address);
    }
    Check(listed, "a found address stands on a line of the client's hardware address");
  }
  if (IsInHostedSubnet(address, prefix)) {
    Check(qlx::text::StartsWith(address, prefix), "an address in the hosted subnet begins with its prefix");
  }
  return 0;
}
