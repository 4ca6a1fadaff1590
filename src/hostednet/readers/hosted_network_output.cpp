/*
 * Reads single lines of `netsh wlan show hostednetwork` output by fixed columns and label
 * prefixes. Labels are matched in the raw console bytes, Russian through Ru's cached CP866
 * encoding and English as is. Values taken after a label are decoded to UTF-8 with that language's
 * code page. A line that fits no expected form yields nullopt.
 */
#include "hostednet/readers/hosted_network_output.h"

#include "hostednet/readers/console_literals.h"
#include "text/console_text.h"

namespace qlx::hostednet {
namespace {

using text::FromColumn;
using text::StartsWith;

constexpr size_t kStatusColumn = 30;
constexpr size_t kClientMacColumn = 9;
constexpr size_t kMacLength = 17;

// A decimal count: digits only, at least one, small enough for an int.
std::optional<int> ParseCount(std::string_view digits) {
  // Nine digits at most keeps the value below 1,000,000,000, under the int maximum, so the
  // accumulation cannot overflow; "0012" reads as 12.
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Six pairs of hexadecimal digits joined by colons.
bool IsHardwareAddress(std::string_view text) {
  if (text.size() != kMacLength) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    // Positions 2, 5, 8, 11 and 14 must be colons and every other position a hex digit of either
    // case, so "00:1A:2b:3c:4d:5e" passes while the dashed ARP form fails.
    if (i % 3 == 2 ? c != ':' : !hex) return false;
  }
  return true;
}

// The text between the quote right after the label and the line's last character.
std::optional<std::string> QuotedAfter(std::string_view line, size_t labelLength) {
  std::string_view rest = line.substr(labelLength);
  // Both quotes are required: `"Home"` after the label yields Home, and `""` yields an empty name.
  if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"') return std::nullopt;
  return std::string(rest.substr(1, rest.size() - 2));
}

}  // namespace

std::string_view StatusWord(std::string_view statusLine) { return FromColumn(statusLine, kStatusColumn); }

bool IsStarted(std::string_view statusLine) {
  const std::string_view word = StatusWord(statusLine);
  return word == literals::En(literals::kEnStarted) || word == literals::Ru(literals::kRuStarted);
}

bool IsStartedRussianOnly(std::string_view statusLine) {
  return StatusWord(statusLine) == literals::Ru(literals::kRuStarted);
}

std::optional<ConsoleLanguage> NameLabelLanguage(std::string_view nameLine) {
  if (StartsWith(nameLine, literals::Ru(literals::kRuNameLabel))) return ConsoleLanguage::Russian;
  if (StartsWith(nameLine, literals::En(literals::kEnNameLabel))) return ConsoleLanguage::English;
  return std::nullopt;
}

std::optional<NetworkName> ReadNetworkName(std::string_view nameLine) {
  const auto language = NameLabelLanguage(nameLine);
  if (!language) return std::nullopt;
  // The Russian offset is the size of the CP866 bytes, because the line holds the encoded label,
  // not the UTF-8 literal.
  const size_t labelLength = *language == ConsoleLanguage::Russian ? literals::Ru(literals::kRuNameLabel).size()
                                                                   : literals::kEnNameLabel.size();
  auto raw = QuotedAfter(nameLine, labelLength);
  if (!raw) return std::nullopt;
  return NetworkName{*language, text::DecodeToUtf8(*raw, ConsolePage(*language))};
}

std::optional<int> ReadClientCount(std::string_view line) {
  if (StartsWith(line, literals::Ru(literals::kRuClientCountLabel))) {
    return ParseCount(line.substr(literals::Ru(literals::kRuClientCountLabel).size()));
  }
  if (StartsWith(line, literals::En(literals::kEnClientCountLabel))) {
    return ParseCount(line.substr(literals::kEnClientCountLabel.size()));
  }
  return std::nullopt;
}

std::optional<std::string> ReadClientMac(std::string_view clientLine) {
  const std::string_view mac = text::Columns(clientLine, kClientMacColumn, kMacLength);
  if (!IsHardwareAddress(mac)) return std::nullopt;
  return std::string(mac);
}

std::optional<std::string> ReadUserKey(std::string_view systemKeyLine, std::string_view userKeyLine) {
  struct Form {
    const std::string& label;
    std::string_view notSet;
    text::CodePage page;
  };
  // Form holds a const std::string&, so the English label is copied into a local string, while the
  // Russian entry refers to the string Ru keeps in its cache.
  const std::string english(literals::kEnUserKeyLabel);
  const Form forms[] = {
      {literals::Ru(literals::kRuUserKeyLabel), literals::Ru(literals::kRuKeyNotSet), text::CodePage::Cp866},
      {english, literals::kEnKeyNotSet, text::CodePage::Cp437},
  };
  for (const Form& form : forms) {
    if (StartsWith(systemKeyLine, form.label)) return std::nullopt;
  }
  for (const Form& form : forms) {
    if (!StartsWith(userKeyLine, form.label)) continue;
    std::string_view key = userKeyLine.substr(form.label.size());
    // The not-set marker is checked only in the form whose label matched; any other text after the
    // label is returned as the key, decoded with that form's code page.
    if (key == form.notSet) return std::nullopt;
    return text::DecodeToUtf8(key, form.page);
  }
  return std::nullopt;
}

}  // namespace qlx::hostednet
