/*
 * Turns texts read back through the driver and texts from the program's tables into one comparable
 * form without line breaks, then checks a window's shown captions against the tables in one
 * language and not the other.
 */
#include "e2e/support/shown_captions.h"

#include <gtest/gtest.h>

#include "texts/localized_texts.h"

namespace qlx::e2e {

std::string ComparableText(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A backslash followed by a character starts an escape; a backslash at the very end is kept as
    // it is.
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char escaped = text[++i];
      // Escaped CR and LF vanish, \t becomes a tab and any other escaped character stands for
      // itself, so the driver field "Save\r\nall" becomes "Saveall".
      if (escaped == 'r' || escaped == 'n') continue;
      out += escaped == 't' ? '\t' : escaped;
    } else if (text[i] != '\r' && text[i] != '\n') {
      out += text[i];
    }
  }
  return out;
}

std::string ComparableRowText(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != '\r' && c != '\n') out += c;
  }
  return out;
}

void ExpectCaptions(ui::WindowName window, const std::set<std::string>& shown, ui::Language language) {
  // Any language but English is checked against English, and English against Russian.
  const ui::Language other = language == ui::Language::English ? ui::Language::Russian : ui::Language::English;
  for (const ui::LocalizedTextRow& row : ui::LocalizedTextsOf(window)) {
    if (row.property != ui::TextProperty::Caption || row.control == ui::kWindowItself) continue;
    const std::string expected = ComparableRowText(row.text.Pick(language));
    const std::string notExpected = ComparableRowText(row.text.Pick(other));
    EXPECT_TRUE(shown.count(expected)) << row.control << " should read \"" << expected << "\"";
    // A caption that reads the same in both languages would fail the absence check, so that check
    // is skipped for it.
    if (expected != notExpected) {
      EXPECT_FALSE(shown.count(notExpected)) << row.control << " reads \"" << notExpected << "\"";
    }
  }
}

}  // namespace qlx::e2e
