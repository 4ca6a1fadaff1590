#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/widgets_clip_writer.h"
#include "text/code_page.h"
#include "widgets/avi_header.h"
#include "widgets/font.h"
#include "widgets/font_face.h"
#include "widgets/text_cut.h"

namespace qlx::widgets {
namespace {

TEST(FontSize, PointsAndPixelsRoundAsWindowsDoes) {
  struct Case {
    int points;
    int pixels;
  };
  // 96 pixels per inch; halves round away from zero.
  const Case toPixels[] = {{8, 11}, {9, 12}, {10, 13}, {11, 15}, {12, 16}, {14, 19}, {0, 0}};
  for (auto c : toPixels) EXPECT_EQ(PointsToPixels(c.points), c.pixels) << c.points << " pt";
  const Case toPoints[] = {{8, 11}, {11, 15}, {10, 13}, {11, 14}, {12, 16}, {15, 20}};
  for (auto c : toPoints) EXPECT_EQ(PixelsToPoints(c.pixels), c.points) << c.pixels << " px";

  Font font;
  font.SetSizePoints(14);
  EXPECT_EQ(font.pixelHeight, 19);
  EXPECT_EQ(font.SizePoints(), 14);
}

TEST(FontFace, TheNearestInstalledFaceStandsIn) {
  const std::vector<std::string> wineFaces = {"Tahoma", "Verdana", "Marlett", "Courier New"};
  const std::vector<std::string> fullFaces = {"Segoe UI", "Calibri", "Tahoma", "Arial"};
  // A Wine prefix on Linux: the system's faces come first in the list, Wine's Tahoma later.
  const std::vector<std::string> winePrefixFaces = {"DejaVu Sans", "Liberation Sans", "Verdana", "Tahoma"};
  // A prefix without Wine's own fonts: only Linux faces.
  const std::vector<std::string> linuxFaces = {"DejaVu Sans", "DejaVu Serif", "Liberation Sans"};
  struct Case {
    const char* requested;
    const std::vector<std::string>* installed;
    const char* expected;
  };
  const Case cases[] = {
      {"Segoe UI", &fullFaces, "Segoe UI"},
      {"segoe ui", &fullFaces, "Segoe UI"},       // the installed spelling
      {"Segoe UI", &wineFaces, "Tahoma"},         // its look-alike
      {"Calibri", &wineFaces, "Tahoma"},          // the first look-alike that exists
      {"Tahoma", &wineFaces, "Tahoma"},
      {"No Such Face", &wineFaces, "Tahoma"},     // a common interface face
      {"Segoe UI", &winePrefixFaces, "Tahoma"},   // never the wide Linux default where Tahoma exists
      {"Calibri", &winePrefixFaces, "Tahoma"},
      {"Segoe UI", &linuxFaces, "Liberation Sans"},  // no Tahoma: the narrow face before the wide one
      {"Tahoma", &linuxFaces, "Liberation Sans"},
      {"No Such Face", &linuxFaces, "Liberation Sans"},
  };
  for (const auto& c : cases) EXPECT_EQ(ChooseFontFace(c.requested, *c.installed), c.expected) << c.requested;

  EXPECT_EQ(ChooseFontFace("Calibri", {"Zeta", "Alpha"}), "Zeta");  // nothing similar: the first face
  EXPECT_EQ(ChooseFontFace("Calibri", {}), "Calibri");
}

TEST(TextCut, CountsCharactersNotBytes) {
  const std::string cyrillic = "Спящий режим";  // two bytes per letter
  struct Case {
    std::string text;
    std::size_t limit;
    std::string expected;
  };
  const Case cases[] = {
      {"Quillox", 3, "Qui"},
      {"Quillox", 7, "Quillox"},
      {"Quillox", 100, "Quillox"},
      {cyrillic, 6, "Спящий"},
      {cyrillic, 0, ""},
      {"a\xFF" "bc", 2, "a\xFF"},  // a malformed byte counts as one character and stays
      {"€uro", 1, "€"},            // three bytes, one character
  };
  for (const auto& c : cases) {
    const std::string cut = CutToCharacters(c.text, c.limit);
    EXPECT_EQ(cut, c.expected) << c.text << " / " << c.limit;
  }
  EXPECT_EQ(CountCharacters(cyrillic), 12u);
  EXPECT_TRUE(text::IsValidUtf8(CutToCharacters(std::string(300, 'x') + cyrillic, 305)));
}

TEST(ClipHeader, ReadsFrameSizeAndCount) {
  const auto info = ReadClipInfo(testing::MakeTestClip(130, 105, 20));
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->frameSize, (Size{130, 105}));
  EXPECT_EQ(info->frameCount, 20);
}

TEST(ClipHeader, RejectsWhatIsNotAClip) {
  const std::string clip = testing::MakeTestClip(8, 8, 2);
  std::string wrongForm = clip;
  wrongForm.replace(8, 4, "WAVE");
  std::string zeroWidth = clip;
  // The main header's width sits 32 bytes into its data: RIFF(12) LIST hdrl(12) avih(8).
  zeroWidth.replace(12 + 12 + 8 + 32, 4, std::string(4, '\0'));
  const std::string cases[] = {
      "", "RIFF", std::string("RIFF\x04\0\0\0AVI ", 12), wrongForm, clip.substr(0, 40), zeroWidth,
  };
  for (const auto& bytes : cases) EXPECT_FALSE(ReadClipInfo(bytes).has_value()) << bytes.size() << " bytes";
}

}  // namespace
}  // namespace qlx::widgets
