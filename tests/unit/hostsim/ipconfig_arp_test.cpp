// ipconfig and arp -a: the adapter sections and the ARP table the program scans.
#include <gtest/gtest.h>

#include <algorithm>

#include "console_lines.h"

namespace qlx::hostsim::testing {
namespace {

TEST(Ipconfig, EnglishWithTheHostedNetworkUpMatchesWindows) {
  HostState state = DefaultState(Language::English);
  state.started = true;
  // The expected text is written with plain \n line ends and passed through Sample with the
  // language, so it can be compared directly with what Exec returns.
  const std::string expected = Sample(
      "\n"
      "Windows IP Configuration\n"
      "\n"
      "\n"
      "Ethernet adapter Ethernet:\n"
      "\n"
      "   Connection-specific DNS Suffix  . : \n"
      "   IPv4 Address. . . . . . . . . . . : 10.0.2.15\n"
      "   Subnet Mask . . . . . . . . . . . : 255.255.255.0\n"
      "   Default Gateway . . . . . . . . . : 10.0.2.2\n"
      "\n"
      "Wireless LAN adapter Local Area Connection* 2:\n"
      "\n"
      "   Connection-specific DNS Suffix  . : \n"
      "   Link-local IPv6 Address . . . . . : fe80::4dd0:bf8b:819d:f5aa%18\n"
      "   IPv4 Address. . . . . . . . . . . : 192.168.137.1\n"
      "   Subnet Mask . . . . . . . . . . . : 255.255.255.0\n"
      "   Default Gateway . . . . . . . . . : \n"
      "\n"
      "Wireless LAN adapter Wi-Fi:\n"
      "\n"
      "   Media State . . . . . . . . . . . : Media disconnected\n"
      "   Connection-specific DNS Suffix  . : \n"
      "\n",
      Language::English);
  EXPECT_EQ(Exec(state, {"ipconfig"}).output, expected);
}

// The Russian wireless header (36 characters with its blank) and IPv4 label (39 characters) as the
// program finds the hosted adapter's address.
TEST(Ipconfig, RussianWirelessHeaderAndAddressLabel) {
  // Both prefixes go through the Russian console encoding, so their sizes are byte counts in that
  // encoding.
  const std::string header = Console("Адаптер беспроводной локальной сети ", Language::Russian);
  const std::string label = Console("   IPv4-адрес. . . . . . . . . . . . : ", Language::Russian);
  // These sizes are asserted first because the loop below cuts lines at the fixed offsets 36 and
  // 39; if the encoded lengths ever differ, those cuts would land in the wrong place.
  ASSERT_EQ(header.size(), 36u);
  ASSERT_EQ(label.size(), 39u);

  HostState state = DefaultState(Language::Russian);
  state.started = true;
  const auto lines = SplitLines(Exec(state, {"ipconfig"}).output);
  EXPECT_EQ(lines[1], Console("Настройка протокола IP для Windows", Language::Russian));
  std::vector<std::string> wirelessNames;
  std::string hostedAddress;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!text::StartsWith(lines[i], header)) continue;
    // The adapter name is what lies between the 36-byte header and the final colon, so the length
    // is size minus 37 (36 for the header plus 1 for the colon). The name is decoded from CP866 so
    // it can be compared with UTF-8 literals.
    wirelessNames.push_back(text::DecodeToUtf8(lines[i].substr(36, lines[i].size() - 37), text::CodePage::Cp866));
    EXPECT_EQ(lines[i].back(), ':');
    // Each adapter header is followed by one blank line, and its fields start two lines below the
    // header.
    EXPECT_EQ(lines[i + 1], "");
    // The inner scan stays inside one adapter section and stops at the blank line that ends it.
    for (size_t j = i + 2; j < lines.size() && !lines[j].empty(); ++j) {
      // Only the first IPv4 line found is kept. The hosted adapter is listed before the Wi-Fi
      // adapter, so the kept value is the hosted adapter's address.
      if (text::StartsWith(lines[j], label) && hostedAddress.empty()) hostedAddress = lines[j].substr(39);
    }
  }
  // The hosted adapter ("... 2") comes before the plain Wi-Fi adapter, in the same order as in the
  // English output.
  EXPECT_EQ(wirelessNames,
            (std::vector<std::string>{"Беспроводное сетевое соединение 2", "Беспроводное сетевое соединение"}));
  EXPECT_EQ(hostedAddress, "192.168.137.1");
}

TEST(Ipconfig, HostedAddressOnlyWhileStartedAndAdaptersVanishWhenOff) {
  HostState state = DefaultState(Language::English);
  std::string output = Exec(state, {"ipconfig"}).output;
  EXPECT_EQ(output.find("192.168.137.1"), std::string::npos);
  // The raw output uses CR LF line ends. The hosted adapter is still listed, but only with the
  // disconnected media state.
  EXPECT_NE(output.find("Wireless LAN adapter Local Area Connection* 2:\r\n\r\n"
                        "   Media State . . . . . . . . . . . : Media disconnected\r\n"),
            std::string::npos);

  // Every wireless adapter is switched off, which removes all of their sections. The wired section
  // stays.
  for (Adapter& adapter : state.adapters) {
    if (adapter.kind == AdapterKind::Wireless) adapter.enabled = false;
  }
  output = Exec(state, {"ipconfig"}).output;
  EXPECT_EQ(output.find("Wireless LAN adapter"), std::string::npos);
  EXPECT_NE(output.find("Ethernet adapter Ethernet:"), std::string::npos);
}

TEST(Ipconfig, ArgumentsItDoesNotKnowAreAnError) {
  HostState state = DefaultState(Language::English);
  // An unknown switch such as /all gives a nonzero exit code and none of the normal configuration
  // text.
  const CommandOutcome outcome = Exec(state, {"ipconfig", "/all"});
  EXPECT_NE(outcome.exitCode, 0);
  EXPECT_EQ(outcome.output.find("Windows IP Configuration"), std::string::npos);
}

// One client on the hosted network, the network started at `startedAtMs`.
HostState OneClient(Language language, std::string ipv4, std::int64_t addedAtMs, std::int64_t delayMs,
                    std::int64_t startedAtMs) {
  HostState state = DefaultState(language);
  state.started = true;
  state.startedAtMs = startedAtMs;
  // The client's MAC address is stored with colons. arp prints it with dashes, as
  // 00-1a-2b-3c-4d-5e.
  state.clients.push_back(Client{"00:1a:2b:3c:4d:5e", std::move(ipv4), "phone", addedAtMs, delayMs});
  return state;
}

// Lines of the interface block that starts with "Interface: <address>".
std::vector<std::string> BlockOf(const std::string& output, const std::string& interfaceLinePrefix) {
  std::vector<std::string> block;
  bool inside = false;
  // A block starts at the line that begins with the prefix and ends at the next blank line. The
  // start line is included and the blank line is not. If the prefix never appears, the result is
  // empty.
  for (const std::string& line : SplitLines(output)) {
    if (text::StartsWith(line, interfaceLinePrefix)) inside = true;
    else if (line.empty()) inside = false;
    if (inside) block.push_back(line);
  }
  return block;
}

TEST(Arp, EntryColumnsAndTypesInBothLanguages) {
  struct Case {
    Language language;
    std::string interfaceLine;
    std::string header;
    std::string dynamicType;
    std::string staticType;
  };
  // The English type words are padded to the 10-character field. The Russian words are longer than
  // 10 characters, so they appear without padding.
  const Case cases[] = {
      {Language::English, "Interface: 192.168.137.1 --- 0x1b", "  Internet Address      Physical Address      Type",
       "dynamic   ", "static    "},
      {Language::Russian, "Интерфейс: 192.168.137.1 --- 0x1b", "  адрес в Интернете      Физический адрес      Тип",
       "динамический", "статический"},
  };
  for (const Case& c : cases) {
    // The client joins at 0 with no delay, and the network started at 0, so at the default time
    // the client is already due in the table.
    HostState state = OneClient(c.language, "192.168.137.45", 0, 0, 0);
    const std::string output = Exec(state, {"arp", "-a"}).output;
    const auto block = BlockOf(output, Console(c.interfaceLine, c.language));
    ASSERT_GE(block.size(), 4u) << Readable(output, c.language);
    EXPECT_EQ(block[0], Console(c.interfaceLine, c.language));
    EXPECT_EQ(block[1], Console(c.header, c.language));
    // Address in columns 3-24, hardware address from column 25, the type in a 10-character field.
    EXPECT_EQ(block[2], Console("  192.168.137.45        00-1a-2b-3c-4d-5e     " + c.dynamicType, c.language));
    // Columns are 1-based. The two leading blanks put the address at column 3. In the 17-character
    // window, the 14-character address is followed by three blanks.
    EXPECT_EQ(text::Columns(block[2], 3, 17), "192.168.137.45   ");
    // Column 25 comes after 2 leading blanks and a 22-character address field. From there, the 17
    // characters are the dashed MAC address.
    EXPECT_EQ(text::Columns(block[2], 25, 17), "00-1a-2b-3c-4d-5e");
    // The client is followed by the network's broadcast address, listed as a static entry.
    EXPECT_EQ(block[3], Console("  192.168.137.255       ff-ff-ff-ff-ff-ff     " + c.staticType, c.language));
    // The multicast and broadcast entries that follow are never a client's.
    for (size_t i = 3; i < block.size(); ++i) EXPECT_NE(text::Columns(block[i], 25, 17), "00-1a-2b-3c-4d-5e");
  }
}

TEST(Arp, ClientAddressAppearsOnlyAfterItsDelayFromJoining) {
  struct Case {
    const char* what;
    std::string ipv4;
    std::int64_t addedAtMs, delayMs, startedAtMs, nowMs;
    bool listed;
  };
  // The expected rule from these cases is: a client is listed once now is at least the later of
  // its join time and the network's start time, plus its delay. For example, with a start at 10000
  // and a 3000 delay, the client is due at 13000, so it is absent at 12999 and present at 13000.
  const Case cases[] = {
      {"no delay", "192.168.137.45", 1000, 0, 0, 1000, true},
      {"delay not over", "192.168.137.45", 1000, 3000, 0, 3999, false},
      {"delay just over", "192.168.137.45", 1000, 3000, 0, 4000, true},
      // A client that was near before the start joins at the start.
      {"joined at the start", "192.168.137.45", 1000, 3000, 10000, 12999, false},
      {"joined at the start, due", "192.168.137.45", 1000, 3000, 10000, 13000, true},
      {"never gets an address", "", 0, 0, 0, 100000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HostState state = OneClient(Language::English, c.ipv4, c.addedAtMs, c.delayMs, c.startedAtMs);
    // The third argument to Exec is the current time in milliseconds that the command sees.
    const std::string output = Exec(state, {"arp", "-a"}, c.nowMs).output;
    EXPECT_EQ(output.find("00-1a-2b-3c-4d-5e") != std::string::npos, c.listed);
    // The hosted network lists the client whether or not it has its address yet.
    EXPECT_EQ(LineOf(Exec(state, {"netsh", "wlan", "show", "hostednetwork"}, c.nowMs).output, 16),
              "    Number of clients      : 1");
  }
}

TEST(Arp, HostedInterfaceOnlyWhileStartedAndExtraEntriesKeepTheirBlock) {
  HostState state = DefaultState(Language::English);
  // The extra entry names the wired adapter, so it must appear in that adapter's interface block
  // and not in the hosted one.
  state.arpEntries.push_back(ArpEntry{"Ethernet", "10.0.2.77", "00-1a-2b-3c-4d-5e", false});
  // The uppercase slash form /A is accepted like -a. The default state is not started, so no
  // hosted interface block appears.
  std::string output = Exec(state, {"arp", "/A"}).output;
  EXPECT_EQ(output.find("Interface: 192.168.137.1"), std::string::npos);
  const auto wired = BlockOf(output, "Interface: 10.0.2.15 --- 0xb");
  ASSERT_FALSE(wired.empty());
  EXPECT_NE(std::find(wired.begin(), wired.end(), "  10.0.2.77             00-1a-2b-3c-4d-5e     dynamic   "),
            wired.end());

  // With no adapters at all, arp prints a single "not found" line in the state's language.
  state.adapters.clear();
  EXPECT_EQ(Exec(state, {"arp", "-a"}).output, "No ARP Entries Found.\r\n");
  state.language = Language::Russian;
  EXPECT_EQ(Exec(state, {"arp", "-a"}).output, Console("Элементы ARP не найдены.", Language::Russian) + "\r\n");
  // An unsupported arp switch such as -d gives a nonzero exit code.
  EXPECT_NE(Exec(state, {"arp", "-d"}).exitCode, 0);
}

}  // namespace
}  // namespace qlx::hostsim::testing
