/*
 * Answers "netsh wlan show drivers" from the host state. It prints one fixed driver description
 * per Wi-Fi adapter that is switched on, or a single no-interface line when there is none. Only
 * the hosted-network support line varies, taken from the state's supported flag. The exit code is
 * 0 either way, and the state is never changed.
 */
#include "netsh_commands.h"

namespace qlx::hostsim {

namespace {

// One driver block as netsh prints it for a Wi-Fi adapter that is switched on.
void DriverBlock(ConsoleOutput& out, const Adapter& adapter, bool supported) {
  out.Blank();
  out.Line("Interface name: " + adapter.name + " ", "Имя интерфейса: " + adapter.name + " ");
  out.Blank();
  out.Line("    Driver                    : Simulated Wireless Adapter",
           "    Драйвер                   : Simulated Wireless Adapter");
  out.Line("    Vendor                    : Simulated Devices", "    Поставщик                 : Simulated Devices");
  out.Line("    Provider                  : Simulated Devices", "    Поставщик услуг           : Simulated Devices");
  out.Line("    Date                      : 3/15/2019", "    Дата                      : 15.03.2019");
  out.Line("    Version                   : 12.0.0.832", "    Версия                    : 12.0.0.832");
  out.Line("    INF file                  : netsim.inf", "    INF-файл                  : netsim.inf");
  out.Line("    Type                      : Native Wi-Fi Driver", "    Тип                       : Собственный драйвер Wi-Fi");
  out.Line("    Radio types supported     : 802.11b 802.11g 802.11n",
           "    Поддерживаемые типы радиомодулей : 802.11b 802.11g 802.11n");
  out.Line("    FIPS 140-2 mode supported : Yes", "    Поддержка режима FIPS 140-2: Да");
  // This is the only line that depends on the state. Support is one host-wide flag, so with
  // several adapters every block shows the same answer.
  out.Line(std::string("    Hosted network supported  : ") + (supported ? "Yes" : "No"),
           std::string("    Поддерживается размещенная сеть  : ") + (supported ? "Да" : "Нет"));
  out.Line("    Authentication and cipher supported in infrastructure mode:",
           "    Способы проверки подлинности и шифрования в режиме инфраструктуры:");
  out.Line("                                Open            None", "                                Открытая        Нет");
  out.Line("                                WPA2-Personal   CCMP", "                                WPA2 - персональный CCMP");
}

}  // namespace

CommandOutcome ShowDrivers(const HostState& state) {
  ConsoleOutput out(state.language);
  bool listed = false;
  // A switched-off adapter is not an interface the WLAN service lists.
  for (const Adapter& adapter : state.adapters) {
    // Hosted virtual adapters, Ethernet adapters, tunnels and disabled Wi-Fi adapters are skipped.
    // With two enabled Wi-Fi adapters, both blocks are printed in the order of the adapter list.
    if (adapter.kind != AdapterKind::Wireless || !adapter.enabled) continue;
    DriverBlock(out, adapter, state.supported);
    listed = true;
  }
  // The listed flag chooses the no-interface line, which still exits with code 0.
  if (!listed) out.Line("There is no wireless interface on the system.", "В системе нет беспроводного интерфейса.");
  out.Blank();
  return Answered(out.bytes(), 0, false);
}

}  // namespace qlx::hostsim
