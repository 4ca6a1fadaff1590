// Reading the announced version from the home page by its byte positions.
#include "settings/version/page_version.h"

#include <gtest/gtest.h>

#include <string>

namespace qlx::settings {
namespace {

// "<p>Особенности версии" is 38 bytes in UTF-8; a blank follows at 39, the version starts at 40.
const std::string kLineStart = "<p>Особенности версии ";

TEST(PageVersion, TheVersionLineByItsBytePositions) {
  ASSERT_EQ(kLineStart.size(), 39u);
  struct Case {
    const char* name;
    std::string page;
    std::string version;
  };
  const Case cases[] = {
      {"version, colon, closing tag", kLineStart + "3.4:</p>\r\n", "3.4"},
      {"among other lines", "<html>\r\n<body>\r\n" + kLineStart + "12.0.1:</p>\r\n</body>\r\n", "12.0.1"},
      {"lines ending in a lone LF", "<html>\n" + kLineStart + "3.5:</p>\n", "3.5"},
      // The byte before the tag is never part of the version.
      {"no colon", kLineStart + "3.4</p>", "3."},
      {"tag right at byte 40", kLineStart + "</p>", ""},
      {"tag at byte 41", kLineStart + "3</p>", ""},
      {"no tag after byte 40: one byte", kLineStart + "3.4", "3"},
      {"line shorter than 40 bytes", kLineStart, ""},
      {"no version line", "<html><body>Quillox</body></html>\r\n", ""},
      {"empty page", "", ""},
      {"only the first version line counts", kLineStart + "3.4:</p>\r\n" + kLineStart + "9.9:</p>\r\n", "3.4"},
      {"the start must be at the line's start", " " + kLineStart + "3.4:</p>\r\n", ""},
      {"UTF-8 in the version", kLineStart + "3.4 бета:</p>", "3.4 бета"},
      // Bytes that are not UTF-8 cannot reach a label as they are.
      {"bytes that are not UTF-8", kLineStart + "3\xff\xfe:</p>", "3\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PageVersion(c.page), c.version) << c.name;
  }
}

TEST(PageVersion, AHugePageWithoutLineEndsIsReadWhole) {
  std::string page(2 << 20, 'x');
  EXPECT_EQ(PageVersion(page), "");
  page = kLineStart + "4.0" + std::string(1 << 20, 'y') + ":<";
  EXPECT_EQ(PageVersion(page).size(), 3u + (1u << 20));
}

TEST(PageVersion, TheCancelledNavigationPageIsKnownByItsTenthLine) {
  std::string page;
  for (int line = 1; line <= 9; ++line) page += "<x>\r\n";
  const std::string title = "        <title>Переходы отменены</title>";
  EXPECT_TRUE(IsCancelledNavigationPage(page + title + "\r\n<x>\r\n"));
  EXPECT_FALSE(IsCancelledNavigationPage(page + " " + title + "\r\n"));
  EXPECT_FALSE(IsCancelledNavigationPage("<x>\r\n" + page + title + "\r\n"));
  EXPECT_FALSE(IsCancelledNavigationPage(""));
}

}  // namespace
}  // namespace qlx::settings
