// Check boxes, radio buttons and the toggle groups of flat speed buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/widgets_gtest.h"
#include "widgets/widgets.h"

namespace qlx::widgets {
namespace {

class ButtonsTest : public testing::HeadlessWidgetsTest {
 protected:
  // Every control in these tests is made on this form, so the radio and toggle groups below are
  // decided by this parent.
  Form form{ui, "form"};
};

TEST_F(ButtonsTest, CheckBoxClickTogglesBeforeItsHandlerRuns) {
  CheckBox box(form, "chk3");
  std::vector<bool> seen;
  // The handler records Checked at call time; {true, false} shows the state flips before onClick
  // runs.
  box.onClick = [&] { seen.push_back(box.Checked()); };
  box.Click();
  box.Click();
  // After two clicks the box is unchecked again; this call checks it without adding a third entry
  // to seen.
  box.SetChecked(true);  // the program's own change fires nothing
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(box.Checked());
}

TEST_F(ButtonsTest, RadioButtonsExcludeEachOtherWithinTheirParent) {
  Panel otherGroup(form, "otherGroup");
  RadioButton rb1(form, "rb1");
  RadioButton rb2(form, "rb2");
  RadioButton elsewhere(otherGroup, "elsewhere");
  int clicks = 0;
  rb2.onClick = [&] { ++clicks; };

  // Both rb1 and elsewhere start checked, so the click on rb2 shows which of them it clears.
  rb1.SetChecked(true);
  elsewhere.SetChecked(true);
  rb2.Click();
  EXPECT_FALSE(rb1.Checked());
  EXPECT_TRUE(rb2.Checked());
  EXPECT_TRUE(elsewhere.Checked()) << "a radio button under another parent is another group";
  // rb2 is already checked, so this click neither runs the handler nor changes anything.
  rb2.Click();
  EXPECT_EQ(clicks, 1) << "clicking a checked radio button changes nothing";

  // A change made by the program clears the sibling in the same way a click does.
  rb1.SetChecked(true);
  EXPECT_FALSE(rb2.Checked());
}

// Clicks on the two buttons of one group and what is down after each.
TEST_F(ButtonsTest, ToggleGroupsFollowTheirRules) {
  struct Case {
    const char* name;
    bool allowAllUp;
    std::string clicks;          // 'a' or 'b' per click
    std::string downAfterEach;   // "a", "b" or "-" (none) per click
  };
  // A click on the button already down raises it only when allowAllUp is set: "aa" reads "a-" with
  // it and "aa" without.
  const Case cases[] = {
      {"pressing one releases the other", true, "aba", "aba"},
      {"a second click releases when all may be up", true, "aa", "a-"},
      {"a second click keeps it down otherwise", false, "aab", "aab"},
  };
  for (const auto& c : cases) {
    // The buttons are made anew per case, so no down state carries from one case into the next.
    SpeedButton a(form, "btnchk");
    SpeedButton b(form, "btnset");
    for (SpeedButton* button : {&a, &b}) {
      button->SetGroupIndex(1);
      button->SetAllowAllUp(c.allowAllUp);
    }
    std::string seen;
    for (char which : c.clicks) {
      (which == 'a' ? a : b).Click();
      // a is read first, so the string alone could hide both being down; the next line checks for
      // that.
      seen += a.Down() ? 'a' : (b.Down() ? 'b' : '-');
      EXPECT_FALSE(a.Down() && b.Down()) << c.name;
    }
    EXPECT_EQ(seen, c.downAfterEach) << c.name;
  }
}

TEST_F(ButtonsTest, ToggleHandlerSeesTheNewState) {
  SpeedButton toggle(form, "btnchk");
  toggle.SetGroupIndex(1);
  toggle.SetAllowAllUp(true);
  std::vector<bool> seen;
  toggle.onClick = [&] { seen.push_back(toggle.Down()); };
  toggle.Click();
  toggle.Click();
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ButtonsTest, SetDownKeepsTheGroupRules) {
  Panel elsewhere(form, "panel");
  SpeedButton a(form, "a");
  SpeedButton b(form, "b");
  SpeedButton c(elsewhere, "c");
  SpeedButton plain(form, "plain");
  for (SpeedButton* button : {&a, &b, &c}) button->SetGroupIndex(1);

  // SetDown returns whether the request took effect: true when it pressed or released the button,
  // false when refused.
  EXPECT_TRUE(a.SetDown(true));
  EXPECT_TRUE(c.SetDown(true));
  EXPECT_TRUE(b.SetDown(true));
  EXPECT_FALSE(a.Down());
  EXPECT_TRUE(c.Down()) << "the same group index under another parent is another group";
  EXPECT_FALSE(b.SetDown(false)) << "the group must keep one button down";
  EXPECT_TRUE(b.Down());
  // plain has no group index, so it is no toggle and SetDown(true) is refused.
  EXPECT_FALSE(plain.SetDown(true)) << "only toggles stay down";

  b.SetAllowAllUp(true);
  EXPECT_TRUE(b.SetDown(false));
  EXPECT_FALSE(b.Down());
}

TEST_F(ButtonsTest, SpeedButtonNeverTakesTheFocus) {
  Edit edit(form, "edit");
  SpeedButton button(form, "btnset");
  form.Show();
  edit.SetFocus();
  int exits = 0;
  edit.onExit = [&] { ++exits; };
  // The edit keeps the focus through the click and fires no onExit.
  button.Click();
  EXPECT_TRUE(edit.Focused());
  EXPECT_EQ(exits, 0);
}

TEST_F(ButtonsTest, ButtonWithModalResultEndsTheModalLoop) {
  Button ok(form, "btnOK");
  ok.SetModalResult(ModalResult::Ok);
  // The script clicks OK while the form is shown modally, and ShowModal returns that button's
  // modal result.
  ui.ExpectModal("form", [&](Form&) { ok.Click(); });
  EXPECT_EQ(form.ShowModal(), ModalResult::Ok);
}

}  // namespace
}  // namespace qlx::widgets
