/*
 * Produces what "arp -a" (also -g, /a or /g) prints, built from the host state. It prints one
 * block for each adapter that has an interface address. Each block holds client rows, the subnet
 * broadcast row and the extra ARP entries, sorted by address and worded in the console's language.
 * Any other argument list prints the short help and exits with 1. RowsOf gathers and orders one
 * block's rows, while Padded and HexIndex format the columns and the block header.
 */
#include <algorithm>
#include <cstdio>

#include "console_output.h"
#include "interface_address.h"
#include "net_text.h"
#include "tool_commands.h"

namespace qlx::hostsim {

namespace {

// One printed line of an interface block; isStatic only chooses the word in the Type column.
struct Row {
  std::string ipv4;
  std::string mac;  // with dashes
  bool isStatic;
};

// Width is counted in code points, not UTF-8 bytes, so Cyrillic words line up like ASCII ones:
// "dynamic" (7) gets 3 spaces to reach 10. Text as long as the width or longer is left whole, not
// cut.
std::string Padded(std::string text, size_t width) {
  const size_t length = text::Utf8ToUtf32(text).size();
  if (length < width) text.append(width - length, ' ');
  return text;
}

// Lower-case hexadecimal with a 0x prefix, the way arp shows interface indexes: index 16 gives
// "0x10".
std::string HexIndex(unsigned index) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%x", index);
  return buffer;
}

// Rows of one interface, in address order as arp lists them: the due client addresses on the hosted
// interface, the subnet broadcast, and the extra entries kept for that adapter.
std::vector<Row> RowsOf(const HostState& state, const Adapter& adapter, const std::string& ipv4,
                        std::int64_t nowMs) {
  std::vector<Row> rows;
  if (adapter.kind == AdapterKind::Hosted) {
    for (const Client& client : state.clients) {
      if (ClientHasAddress(state, client, nowMs)) rows.push_back(Row{client.ipv4, MacWithDashes(client.mac), false});
    }
  }
  auto address = ParseIpv4(ipv4);
  auto mask = ParseIpv4(adapter.mask);
  if (address && mask) rows.push_back(Row{FormatIpv4(*address | ~*mask), "ff-ff-ff-ff-ff-ff", true});
  for (const ArpEntry& entry : state.arpEntries) {
    if (entry.adapter == adapter.name) rows.push_back(Row{entry.ipv4, entry.mac, entry.isStatic});
  }
  // The stable sort keeps rows with equal addresses in the order they were added. Rows whose
  // address does not parse go after all parsed ones and keep their order among themselves.
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    auto left = ParseIpv4(a.ipv4);
    auto right = ParseIpv4(b.ipv4);
    if (left && right) return *left < *right;
    return left.has_value() && !right.has_value();
  });
  return rows;
}

}  // namespace

CommandOutcome RunArp(const HostState& state, const Arguments& args, std::int64_t nowMs) {
  ConsoleOutput out(state.language);
  // Only a single argument lists the tables; "-a" together with anything else falls through to the
  // help text.
  const bool listAll =
      args.size() == 1 && (EqualsIgnoringCase(args[0], "-a") || EqualsIgnoringCase(args[0], "/a") ||
                           EqualsIgnoringCase(args[0], "-g") || EqualsIgnoringCase(args[0], "/g"));
  if (!listAll) {
    out.Blank();
    out.Line("Displays and modifies the IP-to-Physical address translation tables used by",
             "Отображение и изменение таблиц преобразования IP-адресов в физические,");
    out.Line("address resolution protocol (ARP).",
             "используемые протоколом разрешения адресов (ARP).");
    out.Blank();
    return Answered(out.bytes(), 1, false);
  }
  bool any = false;
  for (const Adapter& adapter : state.adapters) {
    const std::string ipv4 = InterfaceAddress(state, adapter);
    // Adapters without an interface address get no block. "No ARP Entries Found." appears only
    // when no adapter had one.
    if (ipv4.empty()) continue;
    any = true;
    out.Blank();
    out.Line("Interface: " + ipv4 + " --- " + HexIndex(adapter.index),
             "Интерфейс: " + ipv4 + " --- " + HexIndex(adapter.index));
    out.Line("  Internet Address      Physical Address      Type",
             "  адрес в Интернете      Физический адрес      Тип");
    for (const Row& row : RowsOf(state, adapter, ipv4, nowMs)) {
      const std::string type = row.isStatic ? (out.english() ? "static" : "статический")
                                            : (out.english() ? "dynamic" : "динамический");
      out.Line("  " + Padded(row.ipv4, 22) + Padded(row.mac, 22) + Padded(type, 10));
    }
  }
  if (!any) out.Line("No ARP Entries Found.", "Элементы ARP не найдены.");
  return Answered(out.bytes(), 0, false);
}

}  // namespace qlx::hostsim
