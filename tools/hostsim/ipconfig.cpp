/*
 * Prints the ipconfig listing of the simulated host in the state's language. Each listed adapter
 * gets a header chosen by its kind, then either its address lines or the media-disconnected lines,
 * depending on whether InterfaceAddress gives it an IPv4 address. Any argument is answered with
 * the command-line error and exit code 1. The listing itself ends with exit code 0 and never marks
 * the state as changed.
 */
#include "console_output.h"
#include "interface_address.h"
#include "tool_commands.h"

namespace qlx::hostsim {

namespace {

// Hosted adapters print as wireless LAN adapters. The tunnel case breaks out to the shared return
// below, which also serves any kind value outside the switch.
std::string Header(const ConsoleOutput& out, const Adapter& adapter) {
  const bool english = out.english();
  switch (adapter.kind) {
    case AdapterKind::Ethernet:
      return (english ? "Ethernet adapter " : "Адаптер Ethernet ") + adapter.name + ":";
    case AdapterKind::Wireless:
    case AdapterKind::Hosted:
      return (english ? "Wireless LAN adapter " : "Адаптер беспроводной локальной сети ") + adapter.name + ":";
    case AdapterKind::Tunnel:
      break;
  }
  return (english ? "Tunnel adapter " : "Туннельный адаптер ") + adapter.name + ":";
}

// The link-local IPv6 line appears only when the adapter has one; mask and gateway are printed as
// stored, even when they are empty.
void AddressLines(ConsoleOutput& out, const Adapter& adapter, const std::string& ipv4) {
  out.Line("   Connection-specific DNS Suffix  . : ", "   DNS-суффикс подключения . . . . . : ");
  if (!adapter.ipv6.empty()) {
    out.Line("   Link-local IPv6 Address . . . . . : " + adapter.ipv6,
             "   Локальный IPv6-адрес канала . . . : " + adapter.ipv6);
  }
  out.Line("   IPv4 Address. . . . . . . . . . . : " + ipv4, "   IPv4-адрес. . . . . . . . . . . . : " + ipv4);
  out.Line("   Subnet Mask . . . . . . . . . . . : " + adapter.mask,
           "   Маска подсети . . . . . . . . . . : " + adapter.mask);
  out.Line("   Default Gateway . . . . . . . . . : " + adapter.gateway,
           "   Основной шлюз. . . . . . . . . : " + adapter.gateway);
}

void DisconnectedLines(ConsoleOutput& out) {
  out.Line("   Media State . . . . . . . . . . . : Media disconnected",
           "   Состояние среды. . . . . . . . : Среда передачи недоступна.");
  out.Line("   Connection-specific DNS Suffix  . : ", "   DNS-суффикс подключения . . . . . : ");
}

}  // namespace

CommandOutcome RunIpconfig(const HostState& state, const Arguments& args) {
  ConsoleOutput out(state.language);
  if (!args.empty()) {
    out.Blank();
    out.Line("Error: unrecognized or incomplete command line.", "Ошибка: нераспознанная или неполная командная строка.");
    out.Blank();
    return Answered(out.bytes(), 1, false);
  }
  out.Blank();
  out.Line("Windows IP Configuration", "Настройка протокола IP для Windows");
  out.Blank();
  for (const Adapter& adapter : state.adapters) {
    if (!AdapterListed(state, adapter)) continue;
    out.Blank();
    out.Line(Header(out, adapter));
    out.Blank();
    const std::string ipv4 = InterfaceAddress(state, adapter);
    // InterfaceAddress gives an empty address for a tunnel, or for a hosted adapter whose network
    // is down, so those adapters show as disconnected.
    if (ipv4.empty()) {
      DisconnectedLines(out);
    } else {
      AddressLines(out, adapter, ipv4);
    }
  }
  out.Blank();
  return Answered(out.bytes(), 0, false);
}

}  // namespace qlx::hostsim
