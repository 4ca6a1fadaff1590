/*
 * Checks the readers of an ipconfig listing. WirelessIPv4Prefix cuts the wireless section's IPv4
 * address after its last dot, and HostedAdapterName names the wireless section that address comes
 * from. WirelessAdapterNames and ConnectionNames list section names decoded from the given code
 * page, without the trailing colon. Section headers are recognised in both English and Russian
 * wording.
 */
#include <gtest/gtest.h>

#include <optional>

#include "hostednet/readers/ipconfig_output.h"
#include "console_lines.h"
#include "text/console_text.h"

namespace qlx::hostednet {
namespace {

using text::Oem866;

// Small ipconfig outputs in both languages.
const std::string kEnglish = Lines({
    "", "Windows IP Configuration", "", "",
    "Ethernet adapter Ethernet:", "",
    "   Connection-specific DNS Suffix  . : ",
    "   IPv4 Address. . . . . . . . . . . : 10.0.2.15",
    "",
    "Wireless LAN adapter Local Area Connection* 2:", "",
    "   Connection-specific DNS Suffix  . : ",
    "   IPv4 Address. . . . . . . . . . . : 192.168.137.1",
    "   Subnet Mask . . . . . . . . . . . : 255.255.255.0",
    "",
    "Wireless LAN adapter Wi-Fi:", "",
    "   Media State . . . . . . . . . . . : Media disconnected",
    "",
});

// The first wireless section holds only a media state line, and the third holds nothing. The only
// address therefore belongs to the second section.
const std::string kRussian = Lines({
    "", Oem866("Настройка протокола IP для Windows"), "", "",
    Oem866("Адаптер беспроводной локальной сети Беспроводное сетевое соединение:"), "",
    Oem866("   Состояние среды. . . . . . . . : Среда передачи недоступна."),
    "",
    Oem866("Адаптер беспроводной локальной сети Беспроводное сетевое соединение 2:"), "",
    Oem866("   IPv4-адрес. . . . . . . . . . . . : 10.0.0.1"),
    "",
    Oem866("Адаптер беспроводной локальной сети Третий:"), "",
    "",
});

// Without a wireless address containing a dot, the result is the fixed text 0.0.0.0. The Ethernet
// address never counts. Lone LF line ends are read like CR LF.
TEST(Ipconfig, WirelessPrefixInBothLanguages) {
  struct Case {
    const char* what;
    std::string output;
    std::string prefix;
  } cases[] = {
      {"english, ethernet address ignored", kEnglish, "192.168.137."},
      // The first wireless section has no address and is followed straight by the hosted one: its
      // header must still be examined.
      {"russian, disconnected adapter first", kRussian, "10.0.0."},
      {"no wireless section", Lines({"Ethernet adapter Ethernet:", "", "   IPv4 Address. . . . . . . . . . . : 10.0.2.15"}),
       "0.0.0.0"},
      {"address without a dot", Lines({"Wireless LAN adapter Wi-Fi:", "", "   IPv4 Address. . . . . . . . . . . : fe80"}),
       "0.0.0.0"},
      {"empty output", "", "0.0.0.0"},
      {"LF-only lines", "Wireless LAN adapter W:\n\n   IPv4 Address. . . . . . . . . . . : 172.16.5.9\n", "172.16.5."},
  };
  for (const auto& c : cases) EXPECT_EQ(WirelessIPv4Prefix(c.output), c.prefix) << c.what;
}

// The number caps how many wireless names are returned, in listing order. Ethernet sections are
// never listed here.
TEST(Ipconfig, AdapterNamesAreListedWithoutTheColonUpToTheLimit) {
  EXPECT_EQ(WirelessAdapterNames(kRussian, text::CodePage::Cp866, 2),
            (std::vector<std::string>{"Беспроводное сетевое соединение", "Беспроводное сетевое соединение 2"}));
  // A limit above the three Russian wireless sections returns all three.
  EXPECT_EQ(WirelessAdapterNames(kRussian, text::CodePage::Cp866, 5).size(), 3u);
  EXPECT_EQ(WirelessAdapterNames(kEnglish, text::CodePage::Cp437, 2),
            (std::vector<std::string>{"Local Area Connection* 2", "Wi-Fi"}));
  EXPECT_TRUE(WirelessAdapterNames(Lines({"Ethernet adapter Ethernet:"}), text::CodePage::Cp437, 2).empty());
}

// The hosted adapter is the wireless section whose address the prefix comes from; sharing pairs it with
// the chosen connection by this name.
TEST(Ipconfig, HostedAdapterIsTheWirelessSectionWithTheAddress) {
  // When no wireless section holds an address, the result is nullopt, even if an Ethernet section
  // does.
  struct Case {
    const char* what;
    std::string output;
    text::CodePage page;
    std::optional<std::string> name;
  } cases[] = {
      {"english, the ethernet address is not the hosted one", kEnglish, text::CodePage::Cp437,
       "Local Area Connection* 2"},
      {"russian, a disconnected adapter before it", kRussian, text::CodePage::Cp866,
       "Беспроводное сетевое соединение 2"},
      {"no wireless address (the network is stopped)",
       Lines({"Wireless LAN adapter Wi-Fi:", "", "   Media State . . . . . . . . . . . : Media disconnected",
              "Ethernet adapter Ethernet:", "", "   IPv4 Address. . . . . . . . . . . : 10.0.2.15"}),
       text::CodePage::Cp437, std::nullopt},
      {"empty output", "", text::CodePage::Cp437, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(HostedAdapterName(c.output, c.page), c.name) << c.what;
}

// Ethernet and wireless sections are listed in their order in the output. The tunnel adapter
// section is left out.
TEST(Ipconfig, ConnectionNamesAreTheWiredAndWirelessSections) {
  const std::string russianWithTunnel =
      Lines({Oem866("Адаптер Ethernet Подключение по локальной сети:"), "",
             Oem866("   IPv4-адрес. . . . . . . . . . . . : 10.0.2.15"), "",
             Oem866("Адаптер беспроводной локальной сети Беспроводное сетевое соединение:"), "",
             Oem866("Туннельный адаптер isatap.{8F2C}:"), ""});
  EXPECT_EQ(ConnectionNames(russianWithTunnel, text::CodePage::Cp866),
            (std::vector<std::string>{"Подключение по локальной сети", "Беспроводное сетевое соединение"}));
  EXPECT_EQ(ConnectionNames(kEnglish, text::CodePage::Cp437),
            (std::vector<std::string>{"Ethernet", "Local Area Connection* 2", "Wi-Fi"}));
  EXPECT_TRUE(ConnectionNames("", text::CodePage::Cp437).empty());
}

}  // namespace
}  // namespace qlx::hostednet
