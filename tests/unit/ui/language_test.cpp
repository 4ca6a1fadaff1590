/*
 * Tests the mapping between stored language words and the Language enum. LanguageOf accepts only
 * the exact word "English" and treats every other string as Russian, including case and spacing
 * variants and the empty string. LanguageValue turns a Language back into its stored word, and
 * LanguageText::Pick selects a text either by Language or by such a word, also at compile time.
 */
#include <gtest/gtest.h>

#include "texts/language.h"

namespace qlx::ui {
namespace {

TEST(Language, OnlyTheExactWordEnglishSelectsEnglish) {
  const std::pair<std::string_view, Language> cases[] = {
      {"English", Language::English}, {"english", Language::Russian}, {"ENGLISH", Language::Russian},
      {"English ", Language::Russian}, {" English", Language::Russian}, {"", Language::Russian},
      {"Русский", Language::Russian},  {"Deutsch", Language::Russian},
  };
  for (auto [value, expected] : cases) EXPECT_EQ(LanguageOf(value), expected) << "value: [" << value << "]";
}

TEST(Language, ValueNormalisesAnyStoredWordToOneOfTheTwo) {
  EXPECT_EQ(LanguageValue(LanguageOf("English")), "English");
  EXPECT_EQ(LanguageValue(LanguageOf("english")), "Русский");
  EXPECT_EQ(LanguageValue(LanguageOf("")), "Русский");
  EXPECT_EQ(LanguageOf(LanguageValue(Language::Russian)), Language::Russian);
}

TEST(Language, TextPicksByLanguageOrByTheLabelsValue) {
  constexpr LanguageText text = {"Exit", "Выход"};
  EXPECT_EQ(text.Pick(Language::English), "Exit");
  EXPECT_EQ(text.Pick(Language::Russian), "Выход");
  EXPECT_EQ(text.Pick("English"), "Exit");
  EXPECT_EQ(text.Pick(std::string_view("english")), "Выход");
  static_assert(text.Pick("Deutsch") == "Выход");
}

}  // namespace
}  // namespace qlx::ui
