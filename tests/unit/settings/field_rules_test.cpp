// What the name and key fields keep of what is typed, and what Apply's validation marks.
#include "settings/fields/field_rules.h"

#include <gtest/gtest.h>

namespace qlx::settings {
namespace {

using text::CodePage;

TEST(FieldRules, OneCheckRemovesTheFirstCharacterOutsideTheSet) {
  struct Case {
    const char* typed;
    int caret;
    CharacterSet set;
    CodePage ansi;
    bool clean;
    const char* remains;
    int caretAfter;
  };
  const Case cases[] = {
      {"Home", 4, CharacterSet::NetworkName, CodePage::Cp1251, true, "Home", 4},
      // The name's set: printable ASCII without the blank, '#' and the apostrophe; "№" in 1251.
      {"Ho#me", 3, CharacterSet::NetworkName, CodePage::Cp1251, false, "Home", 3},
      {"a b c", 5, CharacterSet::NetworkName, CodePage::Cp1251, false, "ab c", 4},
      {"it's", 4, CharacterSet::NetworkName, CodePage::Cp1251, false, "its", 3},
      {"a&b%c!\"$(~)", 11, CharacterSet::NetworkName, CodePage::Cp1251, true, "a&b%c!\"$(~)", 11},
      {"Сеть№1", 6, CharacterSet::NetworkName, CodePage::Cp1251, false, "еть№1", 5},
      {"№1", 2, CharacterSet::NetworkName, CodePage::Cp1251, true, "№1", 2},
      // Byte 0xB9 is the numero sign only in 1251; 1252 cannot hold "№" at all, but its own 0xB9
      // (superscript one) passes.
      {"№1", 2, CharacterSet::NetworkName, CodePage::Cp1252, false, "1", 1},
      {"¹1", 2, CharacterSet::NetworkName, CodePage::Cp1252, true, "¹1", 2},
      {"tab\there", 8, CharacterSet::NetworkName, CodePage::Cp1251, false, "tabhere", 7},
      // The key set: Latin letters and digits only.
      {"abcXYZ019", 9, CharacterSet::Key, CodePage::Cp1251, true, "abcXYZ019", 9},
      {"pass-word", 5, CharacterSet::Key, CodePage::Cp1251, false, "password", 5},
      {"ключ", 4, CharacterSet::Key, CodePage::Cp1251, false, "люч", 3},
      {"", 0, CharacterSet::Key, CodePage::Cp1251, true, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const FieldCheck checked = CheckFieldText(c.typed, c.caret, c.set, c.ansi);
    EXPECT_EQ(checked.clean, c.clean);
    EXPECT_EQ(checked.text, c.remains);
    EXPECT_EQ(checked.caret, c.caretAfter);
  }
}

TEST(FieldRules, SeveralOffendingCharactersTakeSeveralChecks) {
  std::string field = "# a#";
  int checks = 0;
  for (;;) {
    const FieldCheck checked = CheckFieldText(field, 0, CharacterSet::NetworkName, CodePage::Cp1251);
    if (checked.clean) break;
    field = checked.text;
    ++checks;
  }
  EXPECT_EQ(field, "a");
  EXPECT_EQ(checks, 3);
}

TEST(FieldRules, ApplyValidationMarksTheFieldsItRefuses) {
  struct Case {
    const char* name;
    DialogFields fields;
    bool markName, markKey, markConfirmation;
    DialogFields after;
  };
  const Case cases[] = {
      {"acceptable", {"Home", "12345678", "12345678"}, false, false, false, {"Home", "12345678", "12345678"}},
      {"placeholders", {"Name", "Password", "Password"}, true, true, true, {"Name", "Password", "Password"}},
      // Seven characters are too few, eight pass.
      {"seven", {"Home", "1234567", "1234567"}, false, true, true, {"Home", "1234567", "1234567"}},
      // The key fields are checked against the name's set: a blank goes (one per Apply), a '-' stays.
      {"blank in the key", {"Home", "my key 12", "my key 12"}, false, true, true, {"Home", "mykey 12", "mykey 12"}},
      {"dash in the key", {"Home", "my-key-12", "my-key-12"}, false, false, false, {"Home", "my-key-12", "my-key-12"}},
      {"name with a hash", {"Ho#me", "12345678", "12345678"}, true, false, false, {"Home", "12345678", "12345678"}},
      {"empty name", {"", "12345678", "12345678"}, false, false, false, {"", "12345678", "12345678"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FieldValidation v = ValidateFields(c.fields, CodePage::Cp1251);
    EXPECT_EQ(v.markName, c.markName);
    EXPECT_EQ(v.markKey, c.markKey);
    EXPECT_EQ(v.markConfirmation, c.markConfirmation);
    EXPECT_EQ(v.fields.name, c.after.name);
    EXPECT_EQ(v.fields.key, c.after.key);
    EXPECT_EQ(v.fields.confirmation, c.after.confirmation);
  }
}

}  // namespace
}  // namespace qlx::settings
