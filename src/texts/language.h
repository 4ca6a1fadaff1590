#pragma once
// The program speaks English or Russian. The current choice is held as text (the main window's
// language label and the "Language" setting); every piece of code that chooses a text asks
// LanguageOf() about that text, so the rule lives in one place.
#include <string_view>

namespace qlx::ui {

enum class Language { English, Russian };

// The two values the language setting and the language label take.
inline constexpr std::string_view kEnglishValue = "English";
inline constexpr std::string_view kRussianValue = "Русский";

// English exactly when the value is "English" (whole text, case-sensitive); anything else, an
// empty value and "english" included, selects Russian.
constexpr Language LanguageOf(std::string_view value) {
  return value == kEnglishValue ? Language::English : Language::Russian;
}

// The value that names a language in the setting and in the language label.
constexpr std::string_view LanguageValue(Language language) {
  return language == Language::English ? kEnglishValue : kRussianValue;
}

// One user-visible text in both languages (UTF-8).
struct LanguageText {
  std::string_view english;
  std::string_view russian;

  constexpr std::string_view Pick(Language language) const {
    return language == Language::English ? english : russian;
  }
  // Picks by a language value as held in the language label, with the same rule as LanguageOf().
  constexpr std::string_view Pick(std::string_view languageValue) const {
    return Pick(LanguageOf(languageValue));
  }
  // Picks by a language value given as a literal or a C string.
  constexpr std::string_view Pick(const char* languageValue) const {
    return Pick(std::string_view(languageValue));
  }
  friend constexpr bool operator==(const LanguageText&, const LanguageText&) = default;
};

}  // namespace qlx::ui
