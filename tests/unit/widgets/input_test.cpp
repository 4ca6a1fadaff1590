// What the user does: clicks, focus changes, keys (with key preview, default and cancel buttons, Tab)
// and typing into fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/widgets_gtest.h"
#include "widgets/widgets.h"

namespace qlx::widgets {
namespace {

// Each test starts from a shown form that holds a group box with two fields, plus a button outside
// the group. The constructor hooks enter, exit and click handlers that append to events, so a test
// can compare the exact order in which things happened.
class InputTest : public testing::HeadlessWidgetsTest {
 protected:
  InputTest() {
    form.Show();
    // The factory copies the entry into the handler it returns; a reference capture would dangle
    // once the factory call ends.
    auto log = [this](std::string entry) { return [this, entry] { events.push_back(entry); }; };
    edit.onEnter = log("edit enter");
    edit.onExit = log("edit exit");
    other.onEnter = log("other enter");
    other.onExit = log("other exit");
    button.onClick = log("button click");
    group.onClick = log("group click");
  }

  // Members are built in declaration order, so every parent exists before the child that takes it
  // by reference, and all of them exist before the constructor body shows the form.
  Form form{ui, "form"};
  GroupBox group{form, "group"};
  Edit edit{group, "edit"};
  Edit other{group, "other"};
  Button button{form, "button"};
  std::vector<std::string> events;
};

TEST_F(InputTest, ClickMovesTheFocusFirst) {
  // The first click gives edit the focus ("edit enter"). The second click has to take the focus
  // away first, so "edit exit" comes before "button click".
  ASSERT_TRUE(edit.Click());
  ASSERT_TRUE(button.Click());
  EXPECT_EQ(events, (std::vector<std::string>{"edit enter", "edit exit", "button click"}));
  EXPECT_TRUE(button.Focused());
}

TEST_F(InputTest, NothingHappensToWhatCannotBeOperated) {
  button.SetEnabled(false);
  EXPECT_FALSE(button.Click());
  button.SetEnabled(true);
  group.SetEnabled(false);  // a disabled parent disables its children
  EXPECT_FALSE(edit.Click());
  EXPECT_FALSE(edit.Type("x"));
  edit.onKeyUp = [this](KeyArgs&) { events.push_back("key up"); };
  // A key pressed in a field under a disabled parent answers false and runs no onKeyUp, so events
  // stays empty.
  EXPECT_FALSE(edit.PressKey(keys::Return));
  EXPECT_EQ(edit.Text(), "");
  EXPECT_TRUE(events.empty());
}

TEST_F(InputTest, HiddenButtonStillTakesAClickSentToIt) {
  // Another instance of the program clicks a hidden button by message.
  button.Hide();
  // The call still goes through after Hide: being hidden keeps the button from taking focus, not
  // from taking a click.
  EXPECT_TRUE(button.Click());
  EXPECT_EQ(events, (std::vector<std::string>{"button click"}));
}

TEST_F(InputTest, SetFocusRunsExitAndEnterAndRefusesHiddenControls) {
  edit.SetFocus();
  other.SetFocus();
  other.SetFocus();  // no change, no events
  edit.Hide();
  // A hidden field refuses focus, and other gets no exit event from the refusal.
  EXPECT_FALSE(edit.SetFocus());
  // The temporary label is built on the form and destroyed at the end of this statement.
  EXPECT_FALSE(Label(form, "label").SetFocus()) << "labels take no focus";
  EXPECT_EQ(events, (std::vector<std::string>{"edit enter", "edit exit", "other enter"}));
}

TEST_F(InputTest, GroupBoxTakesTheFocusAndEndsEditing) {
  edit.SetFocus();
  // The group box takes the focus itself, which ends editing in the field before the group's own
  // click runs.
  group.Click();
  EXPECT_EQ(events, (std::vector<std::string>{"edit enter", "edit exit", "group click"}));
}

TEST_F(InputTest, KeyPreviewLetsTheFormSeeKeysFirstAndSwallowThem) {
  std::vector<std::string> seen;
  form.onKeyUp = [&](KeyArgs& key) {
    seen.push_back("form " + std::to_string(key.key));
    // Setting the key to 0 swallows it, which is why the expected list holds "form 27" and no
    // "edit 27".
    if (key.key == keys::Escape) key.key = 0;
  };
  edit.onKeyUp = [&](KeyArgs& key) { seen.push_back("edit " + std::to_string(key.key)); };

  edit.PressKey(keys::Alt);
  EXPECT_EQ(seen, (std::vector<std::string>{"edit 18"})) << "without key preview only the control sees it";

  seen.clear();
  form.SetKeyPreview(true);
  edit.PressKey(keys::Alt);
  edit.PressKey(keys::Escape);
  EXPECT_EQ(seen, (std::vector<std::string>{"form 18", "edit 18", "form 27"}));
}

TEST_F(InputTest, EnterAndEscapePressTheDefaultAndCancelButtons) {
  Button ok(form, "ok");
  Button cancel(form, "cancel");
  std::vector<std::string> pressed;
  ok.onClick = [&] { pressed.push_back("ok"); };
  cancel.onClick = [&] { pressed.push_back("cancel"); };
  std::vector<char32_t> typed;
  edit.onKeyPress = [&](char32_t& c) { typed.push_back(c); };

  // With no default button set, Return reaches the field's onKeyPress as a carriage return.
  edit.PressKey(keys::Return);
  EXPECT_EQ(typed, (std::vector<char32_t>{U'\r'})) << "with no default button the field gets the Enter";

  ok.SetDefault(true);
  cancel.SetCancel(true);
  // With default and cancel buttons set, Return and Escape press those buttons and never reach
  // onKeyPress, so typed keeps its single entry.
  edit.PressKey(keys::Return);
  edit.PressKey(keys::Escape);
  button.PressKey(keys::Return);  // a focused button answers Enter itself
  EXPECT_EQ(pressed, (std::vector<std::string>{"ok", "cancel"}));
  EXPECT_EQ(events, (std::vector<std::string>{"button click"}));
  EXPECT_EQ(typed.size(), 1u);
}

TEST_F(InputTest, TabWalksTheFocusableControlsInOrder) {
  Label label(form, "label");
  Button hidden(form, "hidden");
  hidden.Hide();
  Button noStop(form, "noStop");
  noStop.SetTabStop(false);
  Button last(form, "last");

  // The label takes no focus, the hidden button cannot be focused, and noStop has tab stop off.
  // Tab should skip all three.
  edit.SetFocus();
  std::vector<std::string> order;
  for (int i = 0; i < 4; ++i) {
    // ActiveControl is asked again on every round because each Tab moves the focus.
    form.ActiveControl()->PressKey(keys::Tab);
    order.push_back(form.ActiveControl()->Name());
  }
  // The button follows the group's fields because it was added to the form after the group. After
  // last, Tab wraps around to edit.
  EXPECT_EQ(order, (std::vector<std::string>{"other", "button", "last", "edit"}));
  // With the first modifier flag set, Tab moves backward, from edit to last.
  form.ActiveControl()->PressKey(keys::Tab, {true, false, false});
  EXPECT_EQ(form.ActiveControl()->Name(), "last");
}

TEST_F(InputTest, TypingRunsKeyPressBeforeAndKeyUpAfterTheCharacterEntersTheField) {
  std::vector<std::string> seen;
  edit.onKeyPress = [&](char32_t&) { seen.push_back("press:" + edit.Text()); };
  edit.onChange = [&] { seen.push_back("change:" + edit.Text()); };
  edit.onKeyUp = [&](KeyArgs&) { seen.push_back("up:" + edit.Text()); };
  ASSERT_TRUE(edit.Type("ab"));
  // For each character, onKeyPress sees the text before the character goes in; onChange and
  // onKeyUp see it after.
  EXPECT_EQ(seen, (std::vector<std::string>{"press:", "change:a", "up:a", "press:a", "change:ab", "up:ab"}));
  EXPECT_EQ(edit.SelStart(), 2);
}

TEST_F(InputTest, KeyUpHandlerCanRemoveATypedCharacter) {
  // A field that accepts only letters and digits cleans the text when the key is released.
  edit.onKeyUp = [&](KeyArgs&) {
    // onKeyUp runs after every character, so the dash is gone right after it is typed. Trace:
    // "ab-" with caret 3 becomes "ab" with caret 2, then "c" gives "abc" with caret 3.
    std::string text = edit.Text();
    const auto bad = text.find('-');
    if (bad == std::string::npos) return;
    const int caret = edit.SelStart();
    text.erase(bad, 1);
    edit.SetText(text);
    // The caret is moved back by one to make up for the removed character; SetText on its own
    // would not keep it beside the typed text.
    edit.SetSelection(caret - 1, 0);
  };
  edit.Type("ab-c");
  EXPECT_EQ(edit.Text(), "abc");
  EXPECT_EQ(edit.SelStart(), 3);
}

// The cases cover several rules. A maxLength of 0 means no limit. With a limit of 4, "abc" takes
// "d" and drops "e". Backspace on a selection removes only the selection ("abcd", from 1 for 2,
// gives "ad"). In the Cyrillic case, selStart 4 counts characters rather than bytes, so the new
// letter goes at the end.
TEST_F(InputTest, FieldEditingRules) {
  struct Case {
    const char* name;
    std::string start;
    int selStart, selLength;
    int maxLength;
    bool readOnly;
    std::string typed;
    std::string expected;
  };
  const Case cases[] = {
      {"append", "ab", 2, 0, 0, false, "c", "abc"},
      {"insert at the caret", "ac", 1, 0, 0, false, "b", "abc"},
      {"replace the selection", "Name", 0, 4, 0, false, "x", "x"},
      {"backspace", "abc", 3, 0, 0, false, "\b", "ab"},
      {"backspace at the start", "abc", 0, 0, 0, false, "\b", "abc"},
      {"backspace a selection", "abcd", 1, 2, 0, false, "\b", "ad"},
      {"maximum length", "abc", 3, 0, 4, false, "de", "abcd"},
      {"read-only", "abc", 3, 0, 0, true, "d", "abc"},
      {"Cyrillic", "ключ", 4, 0, 0, false, "ё", "ключё"},
      {"Enter is no character of a field", "abc", 3, 0, 0, false, "\r", "abc"},
  };
  for (const auto& c : cases) {
    // Every setting is reset on each case so that nothing carries over. SetText comes before
    // SetSelection because the selection is clamped to the current text.
    edit.SetText(c.start);
    edit.SetSelection(c.selStart, c.selLength);
    edit.SetMaxLength(c.maxLength);
    edit.SetReadOnly(c.readOnly);
    edit.Type(c.typed);
    EXPECT_EQ(edit.Text(), c.expected) << c.name;
  }
}

TEST_F(InputTest, KeyPressCanSwallowOrReplaceTheCharacter) {
  edit.onKeyPress = [](char32_t& c) {
    // The # check comes first and sets the character to 0, which swallows it. An 'a' is swapped
    // for 'A' before it enters the field.
    if (c == U'#') c = 0;
    if (c == U'a') c = U'A';
  };
  edit.Type("a#b");
  EXPECT_EQ(edit.Text(), "Ab");
}

TEST_F(InputTest, SelectionStaysInsideTheText) {
  edit.SetText("abc");
  // A start of 5 past the 3-character text clamps to 3, and the length shrinks to 0.
  edit.SetSelection(5, 3);
  EXPECT_EQ(edit.SelStart(), 3);
  EXPECT_EQ(edit.SelLength(), 0);
  // The end, 1 + 10, is clamped to the text length, which leaves a length of 2.
  edit.SetSelection(1, 10);
  EXPECT_EQ(edit.SelLength(), 2);
  edit.SelectAll();
  EXPECT_EQ(edit.SelStart(), 0);
  EXPECT_EQ(edit.SelLength(), 3);
}

TEST_F(InputTest, MouseEventsCarryTheirPosition) {
  Label link(form, "lbl1");
  std::vector<std::string> seen;
  link.onMouseEnter = [&] { seen.push_back("enter"); };
  link.onMouseLeave = [&] { seen.push_back("leave"); };
  link.onMouseDown = [&](const MouseArgs& m) { seen.push_back("down " + std::to_string(m.x) + "," + std::to_string(m.y)); };
  link.MouseEnter();
  // The test checks only the button and the x, y position of the press.
  link.MouseDown({MouseButton::Left, 4, 7, {}, false});
  link.MouseLeave();
  EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down 4,7", "leave"}));
}

}  // namespace
}  // namespace qlx::widgets
