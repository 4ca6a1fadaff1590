/*
 * Checks the integer text rules of the settings file: an optional minus and decimal digits within
 * int range, or 0x or 0X hexadecimal of at most 32 bits, and nothing else.
 */
#include "storage/integer_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

namespace qlx::storage {
namespace {

TEST(SettingsInteger, ParsesDecimalAndLongHexadecimalOnly) {
  struct Case {
    const char* text;
    std::optional<int> expected;
  };
  // Hex is read as a 32-bit pattern, so 0xFFFFFFFF gives -1 and leading zeros do not count against
  // the limit (0x000000010 is 16).
  const std::vector<Case> cases = {
      {"0", 0},
      {"1", 1},
      {"-1", -1},
      {"007", 7},
      {"-0", 0},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"0x0", 0},
      {"0X1f", 31},
      {"0x7FFFFFFF", INT_MAX},
      {"0xFFFFFFFF", -1},
      {"0x000000010", 16},
      // Not integers under the file's rules.
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"0x100000000", std::nullopt},
      {"0x", std::nullopt},
      {"0X", std::nullopt},
      {"0xg", std::nullopt},
      {"-0x1", std::nullopt},
      {"x1", std::nullopt},
      {"12abc", std::nullopt},
      {"yes", std::nullopt},
      {"true", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+1", std::nullopt},
      {"1 2", std::nullopt},
      {"1.5", std::nullopt},
      {"$1F", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseSettingsInteger(c.text), c.expected);
  }
}

TEST(SettingsInteger, FormatsAsDecimalThatParsesBack) {
  // Both int extremes must round-trip, and -1 is checked as text to show negatives are written in
  // decimal.
  for (int value : {0, 6, -1, INT_MAX, INT_MIN}) {
    EXPECT_EQ(ParseSettingsInteger(FormatSettingsInteger(value)), value);
  }
  EXPECT_EQ(FormatSettingsInteger(-1), "-1");
}

}  // namespace
}  // namespace qlx::storage
