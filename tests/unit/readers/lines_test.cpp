/*
 * Checks SplitLines, which splits on CR LF or a lone LF and drops the empty piece after a final
 * line end. Also checks LineAt, which picks a line by a one-based number.
 */
#include <gtest/gtest.h>

#include "text/lines.h"

namespace qlx::text {
namespace {

TEST(Lines, SplitsOnCrLfAndLoneLf) {
  const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\r\n\r\nc", {"a", "b", "", "c"}},
      {"\r\n\r\n", {"", ""}},
      {"trailing \r\n", {"trailing "}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(SplitLines(text), lines) << text;
}

// Numbers below one return the first line, and numbers past the end return an empty view. An empty
// middle line stays distinguishable only by position.
TEST(Lines, LineAtIsOneBasedAndEmptyPastTheEnd) {
  const std::string_view text = "first\r\nsecond\r\n\r\nfourth";
  const std::pair<int, std::string_view> cases[] = {
      {-3, "first"}, {0, "first"}, {1, "first"}, {2, "second"}, {3, ""}, {4, "fourth"}, {5, ""}, {99, ""},
  };
  for (auto [number, line] : cases) EXPECT_EQ(LineAt(text, number), line) << number;
  EXPECT_EQ(LineAt("", 1), "");
}

}  // namespace
}  // namespace qlx::text
