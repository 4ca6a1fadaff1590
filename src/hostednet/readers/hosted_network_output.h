#pragma once
// Readers of `netsh wlan show hostednetwork` and its `security` form. Each takes the raw bytes of one
// line (console code page, no line end) as the readers of the scratch files return it. Russian output is
// CP866, English CP437; the position rules are the same in both, only the labels differ.
#include <optional>
#include <string>
#include <string_view>

#include "text/code_page.h"

namespace qlx::hostednet {

// Fixed line numbers of the status output.
inline constexpr int kNameLine = 5;
inline constexpr int kStatusLine = 12;
inline constexpr int kClientCountLine = 16;
inline constexpr int kFirstClientLine = 17;
// Fixed line numbers of the security output.
inline constexpr int kSystemKeyLine = 6;
inline constexpr int kUserKeyLine = 7;

enum class ConsoleLanguage { Russian, English };

inline text::CodePage ConsolePage(ConsoleLanguage language) {
  return language == ConsoleLanguage::Russian ? text::CodePage::Cp866 : text::CodePage::Cp437;
}

// Everything from column 30 to the end of the status line; empty when the line is shorter.
std::string_view StatusWord(std::string_view statusLine);
// "Started" or "Запущено" exactly.
bool IsStarted(std::string_view statusLine);
// Only the Russian word: the sleep-mode poll recognises nothing else.
bool IsStartedRussianOnly(std::string_view statusLine);

// Which language's name label line 5 carries, if any. No label means the network has no name yet.
std::optional<ConsoleLanguage> NameLabelLanguage(std::string_view nameLine);

// The configured network name (UTF-8), read from between the quotes after the label.
struct NetworkName {
  ConsoleLanguage language;
  std::string name;
};
std::optional<NetworkName> ReadNetworkName(std::string_view nameLine);

// The client count from line 16 (Russian or English label); nullopt when the line carries neither
// label or the rest is not a count.
std::optional<int> ReadClientCount(std::string_view clientCountLine);

// The client's hardware address: the 17 characters from column 9 of a client line ("aa:bb:.."); nothing
// when they are no hardware address, as on a line past the end of an answer that was cut off.
std::optional<std::string> ReadClientMac(std::string_view clientLine);

// The user key from the security output: nullopt when line 6 already carries the user-key label,
// when line 7 does not, or when the key is not set.
std::optional<std::string> ReadUserKey(std::string_view systemKeyLine, std::string_view userKeyLine);

}  // namespace qlx::hostednet
