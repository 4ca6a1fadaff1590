/*
 * Checks the single-byte code pages and console column helpers: conversion to and from UTF-8, a
 * lossy encoder that writes '?' for what a page cannot hold beside a strict one and CanEncode that
 * refuse it, page-to-page transcoding, and one-based column cuts of console lines.
 */
#include <gtest/gtest.h>

#include "text/code_page.h"
#include "text/console_text.h"

namespace qlx::text {
namespace {

constexpr CodePage kAllPages[] = {CodePage::Cp866, CodePage::Cp437, CodePage::Cp1251, CodePage::Cp1252};

// All 256 byte values must decode and encode back under each page, so each page maps every byte to
// a distinct character.
TEST(CodePage, EveryByteSurvivesDecodeAndEncode) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  for (CodePage page : kAllPages) {
    EXPECT_EQ(EncodeFromUtf8(DecodeToUtf8(all, page), page), all) << static_cast<int>(page);
  }
}

struct KnownText {
  CodePage page;
  const char* utf8;
  std::string bytes;
};

TEST(CodePage, KnownTextsHaveTheirWindowsBytes) {
  const KnownText cases[] = {
      {CodePage::Cp866, "Запущено", "\x87\xa0\xaf\xe3\xe9\xa5\xad\xae"},
      {CodePage::Cp866, "№ Ёё", "\xfc \xf0\xf1"},
      {CodePage::Cp1251, "Русский", "\xd0\xf3\xf1\xf1\xea\xe8\xe9"},
      {CodePage::Cp1251, "№", "\xb9"},
      {CodePage::Cp437, "Ç é ░", "\x80 \x82 \xb0"},
      {CodePage::Cp1252, "€ é ÿ", "\x80 \xe9 \xff"},
      {CodePage::Cp1252, "plain ASCII 0x7E~", "plain ASCII 0x7E~"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeFromUtf8(c.utf8, c.page), c.bytes) << c.utf8;
    EXPECT_EQ(DecodeToUtf8(c.bytes, c.page), c.utf8) << c.utf8;
  }
}

TEST(CodePage, CharactersAPageCannotHoldBecomeQuestionMarksOrAreRefused) {
  struct Case {
    CodePage page;
    const char* utf8;
    const char* lossy;
  } cases[] = {
      {CodePage::Cp1252, "Имя", "???"},
      {CodePage::Cp1251, "a\xe2\x82\xac" "b", "a\x88" "b"},  // the euro sign exists in 1251 (0x88)
      {CodePage::Cp866, "x\xe2\x82\xacy", "x?y"},             // but not in 866
      {CodePage::Cp1251, "\xf0\x9f\x98\x80", "?"},            // an emoji nowhere
  };
  // A '?' in the lossy result is taken as the sign of loss, which holds because no input here
  // contains a literal '?'.
  for (const auto& c : cases) {
    const std::string lossy = EncodeFromUtf8(c.utf8, c.page);
    EXPECT_EQ(lossy, c.lossy) << c.utf8;
    const bool lossless = lossy.find('?') == std::string::npos;
    EXPECT_EQ(EncodeFromUtf8Strict(c.utf8, c.page).has_value(), lossless) << c.utf8;
    EXPECT_EQ(CanEncode(c.utf8, c.page), lossless) << c.utf8;
  }
}

// Malformed UTF-8 is reported invalid, refused by the strict encoder, and turns into '?' in lossy
// output instead of being copied through.
TEST(CodePage, MalformedUtf8IsNeverPassedThrough) {
  const std::string malformed[] = {"\xff", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "a\x80" "b"};
  for (const auto& text : malformed) {
    EXPECT_FALSE(IsValidUtf8(text));
    EXPECT_FALSE(EncodeFromUtf8Strict(text, CodePage::Cp1251).has_value());
    const std::string lossy = EncodeFromUtf8(text, CodePage::Cp1252);
    EXPECT_NE(lossy.find('?'), std::string::npos);
  }
}

TEST(CodePage, TranscodesConsoleOutputToTheAnsiPage) {
  // "Адаптер" as the Russian console writes it, and as the settings file and the window hold it.
  EXPECT_EQ(Transcode("\x80\xa4\xa0\xaf\xe2\xa5\xe0", CodePage::Cp866, CodePage::Cp1251),
            "\xc0\xe4\xe0\xef\xf2\xe5\xf0");
}

TEST(CodePage, NumbersMapOnlyToKnownPages) {
  EXPECT_EQ(CodePageFromNumber(866), CodePage::Cp866);
  EXPECT_EQ(CodePageFromNumber(1252), CodePage::Cp1252);
  EXPECT_FALSE(CodePageFromNumber(65001).has_value());
}

// "Started" begins at column 30 and ends the line; a start past the end gives an empty string, and
// Columns, taking a start and a count, cuts a range that runs past the end at the end.
TEST(ConsoleText, ColumnsAreOneBasedAndSafePastTheEnd) {
  const std::string line = "    Status                 : Started";
  EXPECT_EQ(FromColumn(line, 30), "Started");
  EXPECT_EQ(Columns(line, 5, 6), "Status");
  EXPECT_EQ(FromColumn(line, 37), "");
  EXPECT_EQ(FromColumn(line, 500), "");
  EXPECT_EQ(Columns("abc", 2, 10), "bc");
  EXPECT_EQ(Oem866("Запущено"), "\x87\xa0\xaf\xe3\xe9\xa5\xad\xae");
}

}  // namespace
}  // namespace qlx::text
