/*
 * Converts addresses between the text forms the console tools accept and print and their
 * normalized or numeric forms. Case folding touches only ASCII letters, so comparisons ignore case
 * without depending on the locale.
 */
#include "net_text.h"

namespace qlx::hostsim {

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return AsciiLower(a) == AsciiLower(b); }

namespace {

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

// The separator is taken from position 2, and every third position must repeat it, so a mix of
// colons and dashes is refused. The result always uses colons.
std::optional<std::string> NormalizeMac(std::string_view text) {
  if (text.size() != 17) return std::nullopt;
  const char separator = text[2];
  if (separator != ':' && separator != '-') return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool separatorPlace = i % 3 == 2;
    if (separatorPlace ? text[i] != separator : !IsHexDigit(text[i])) return std::nullopt;
  }
  std::string mac = AsciiLower(text);
  for (size_t i = 2; i < mac.size(); i += 3) mac[i] = ':';
  return mac;
}

std::string MacWithDashes(std::string_view mac) {
  std::string dashed(mac);
  for (char& c : dashed) {
    if (c == ':') c = '-';
  }
  return dashed;
}

std::optional<std::uint32_t> ParseIpv4(std::string_view text) {
  std::uint32_t address = 0;
  int parts = 0;
  size_t pos = 0;
  while (parts < 4) {
    size_t digits = 0;
    unsigned value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 3) {
      value = value * 10 + static_cast<unsigned>(text[pos] - '0');
      ++pos;
      ++digits;
    }
    if (digits == 0 || value > 255) return std::nullopt;
    address = (address << 8) | value;
    ++parts;
    if (parts < 4) {
      if (pos >= text.size() || text[pos] != '.') return std::nullopt;
      ++pos;
    }
  }
  // Trailing text after the fourth part, as in "1.2.3.4.5", is refused here.
  if (pos != text.size()) return std::nullopt;
  return address;
}

std::string FormatIpv4(std::uint32_t address) {
  return std::to_string((address >> 24) & 0xff) + "." + std::to_string((address >> 16) & 0xff) + "." +
         std::to_string((address >> 8) & 0xff) + "." + std::to_string(address & 0xff);
}

}  // namespace qlx::hostsim
