// Editing the name and key fields as the user does: placeholders, the checks while typing, Enter, the
// markers, the keyboard layout and the Alt key.
#include <gtest/gtest.h>

#include <string>

#include "settings_fixture.h"

namespace qlx::testing {
namespace {

using SettingsFields = SettingsDialogTest;

// The two kinds of field keep different sets. edt1 keeps '&', '%', '!' and '№' but drops '#' and
// spaces. edt2 and edt3 drop '-' and Cyrillic letters.
TEST_F(SettingsFields, TypedCharactersOutsideTheSetsAreRemovedAtTheKeyRelease) {
  struct Case {
    const char* field;
    const char* typed;
    const char* remains;
  };
  const Case cases[] = {
      {"edt1", "a#b", "ab"},
      {"edt1", "my net", "mynet"},
      {"edt1", "№7", "№7"},  // the numero sign is in the 1251 code page's set
      {"edt1", "a&b%c!", "a&b%c!"},
      {"edt2", "pass-word1", "password1"},
      {"edt3", "ключ42", "42"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed);
    Start();
    // Picks the field by its name. Any name other than edt1 or edt2 falls through to edt3.
    widgets::Edit& field = std::string(c.field) == "edt1" ? dialog().edt1
                           : std::string(c.field) == "edt2" ? dialog().edt2
                                                            : dialog().edt3;
    field.Click();  // empties the placeholder
    EXPECT_EQ(field.Text(), "");
    field.Type(c.typed);
    EXPECT_EQ(field.Text(), c.remains);
    // Once typing starts, the field drops its own placeholder font and shows the group's font.
    EXPECT_TRUE(field.ParentFont()) << "typing shows the group's normal font";
  }
}

TEST_F(SettingsFields, ClickingSwitchesToTheUsLayoutAndLeavingAnEmptyFieldShowsItsPlaceholderAndMarker) {
  Start();
  InDialog([&] {
    for (widgets::Edit* field : {&dialog().edt1, &dialog().edt2, &dialog().edt3}) field->Click();
    // Each click on a field activates the US layout once, so three clicks give 3.
    EXPECT_EQ(h().shell.layoutActivations, 3);

    dialog().edt1.Click();
    dialog().edt1.SetText("");
    dialog().grp1.MouseDown({});  // a click on the group box ends the editing
    // Leaving an empty name field restores the "Name" placeholder in italics and shows lbl6.
    EXPECT_EQ(dialog().edt1.Text(), "Name");
    EXPECT_TRUE(dialog().lbl6.Visible());
    EXPECT_TRUE(dialog().edt1.GetFont().italic);

    dialog().edt2.Click();
    dialog().edt2.SetText("");
    dialog().lbl3.MouseDown({});  // a label inside the box does the same
    EXPECT_EQ(dialog().edt2.Text(), "Password");
    EXPECT_TRUE(dialog().lbl7.Visible());
  });
}

TEST_F(SettingsFields, EnterMovesOnFromFieldToField) {
  Start();
  InDialog([&] {
    dialog().edt1.Click();
    dialog().edt1.SetText("");
    dialog().edt1.Type("Home");
    // Return moves focus to the next field.
    dialog().edt1.PressKey(widgets::keys::Return);
    EXPECT_TRUE(dialog().edt2.Focused());
    EXPECT_EQ(dialog().edt1.Text(), "Home");
    dialog().edt2.SetText("");
    dialog().edt2.PressKey(widgets::keys::Return);
    EXPECT_TRUE(dialog().edt3.Focused());
    // Leaving edt2 by Return runs the same empty-field check that a click elsewhere runs.
    EXPECT_EQ(dialog().edt2.Text(), "Password") << "the key field was left empty and gets its placeholder back";
    dialog().edt3.PressKey(widgets::keys::Return);
    // Return in the last field moves focus to the group box, not out of the dialog.
    EXPECT_TRUE(dialog().grp1.Focused());
  });
}

TEST_F(SettingsFields, TheMismatchMarkerFollowsTheKeyAndItsConfirmation) {
  Start();
  dialog().edt2.Click();
  dialog().edt2.Type("abcdefgh");
  EXPECT_FALSE(dialog().lbl5.Visible()) << "the confirmation still holds its placeholder";
  // "abcdefgh" has the eight characters the key needs, so lbl7 stays hidden.
  EXPECT_FALSE(dialog().lbl7.Visible());
  dialog().edt3.Click();
  dialog().edt3.Type("abcd");
  // "abcd" against "abcdefgh" is a mismatch. Typing "efgh" completes the match, and a further "x"
  // in edt2 breaks it again.
  EXPECT_TRUE(dialog().lbl5.Visible());
  dialog().edt3.Type("efgh");
  EXPECT_FALSE(dialog().lbl5.Visible());
  dialog().edt2.Click();
  dialog().edt2.Type("x");
  EXPECT_TRUE(dialog().lbl5.Visible());
}

// The same toggle applies to both key fields. Unticking masks them with '*' again.
TEST_F(SettingsFields, ShowKeyUnmasksBothKeyFields) {
  Start();
  dialog().chk1.Click();
  EXPECT_EQ(dialog().edt2.PasswordChar(), 0u);
  EXPECT_EQ(dialog().edt3.PasswordChar(), 0u);
  dialog().chk1.Click();
  EXPECT_EQ(dialog().edt2.PasswordChar(), U'*');
  EXPECT_EQ(dialog().edt3.PasswordChar(), U'*');
}

}  // namespace
}  // namespace qlx::testing
