/*
 * Parses settings integers: text longer than two characters starting with "0x" or "0X" is a 32-bit
 * hexadecimal pattern, anything else an optional '-' and decimal digits. No blanks or '+' are
 * accepted, and text beyond the range gives nullopt rather than a clamped value.
 */
#include "storage/integer_text.h"

#include <cstdint>
#include <limits>

namespace qlx::storage {
namespace {

std::optional<unsigned> HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
  return std::nullopt;
}

std::optional<int> ParseHex(std::string_view digits) {
  std::uint64_t value = 0;
  for (char c : digits) {
    auto digit = HexDigit(c);
    if (!digit) return std::nullopt;
    value = value * 16 + *digit;
    // Checked after each digit, so leading zeros pass but a 33rd bit never does; the 64-bit total
    // cannot overflow first.
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  // The 32 bits are taken as signed: "0x80000000" gives -2147483648.
  return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

std::optional<int> ParseDecimal(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // The negative limit is 2147483648, one above the positive one, so "-2147483648" parses and
  // "2147483648" does not.
  const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<int>::min())
                                      : std::numeric_limits<int>::max();
  std::int64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace

std::optional<int> ParseSettingsInteger(std::string_view text) {
  // "0x" alone has two characters and goes to ParseDecimal, which rejects it, as it does "-0x10".
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) return ParseHex(text.substr(2));
  return ParseDecimal(text);
}

std::string FormatSettingsInteger(int value) { return std::to_string(value); }

}  // namespace qlx::storage
