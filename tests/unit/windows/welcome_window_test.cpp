/*
 * Tests the welcome window on top of the small-window fixture. Each case shows the window modally,
 * presses one of its buttons or its close box from inside the modal callback, and then reads the
 * main window's lbl6 caption. Only "Go to setting" is expected to change that caption. A second
 * test picks Russian first and checks that the welcome texts stay in English and that the window
 * opens centred.
 */
#include <string>

#include "small_windows_fixture.h"
#include "texts/neutral_texts.h"
#include "ui/welcome/tform4.h"

namespace qlx::testing {
namespace {

using widgets::Form;

class WelcomeWindowTest : public SmallWindowsTest {
 protected:
  // Runs the base setup first, so the harness, the 1366 x 768 desktop and English are ready before
  // lbl6 is touched.
  void SetUp() override {
    SmallWindowsTest::SetUp();
    // The main window's choice label as designed, before any choice.
    h().Form1().lbl6.SetCaption(std::string(ui::kWelcomeChoiceInitial));
  }
};

TEST_F(WelcomeWindowTest, OnlyGoToSettingLeavesTheChoiceForTheMainWindow) {
  struct Case {
    const char* what;
    void (*act)(ui::TForm4&);
    const char* choice;
  };
  const Case cases[] = {
      {"Go to setting", [](ui::TForm4& w) { w.btn1.Click(); }, "1"},
      {"Later ...", [](ui::TForm4& w) { w.btn2.Click(); }, "lbl6"},
      {"close button", [](ui::TForm4& w) { w.CloseBox(); }, "lbl6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset on every pass, so the "1" written by the first case cannot hide that later cases leave
    // the caption alone.
    h().Form1().lbl6.SetCaption(std::string(ui::kWelcomeChoiceInitial));
    bool closed = false;
    h().ui.ExpectModal("TForm4", [&](Form& form) {
      c.act(h().Form4());
      // The action runs inside the modal loop, so a modal result other than None shows that the
      // action itself closed the window.
      closed = form.GetModalResult() != widgets::ModalResult::None;
    });
    h().Form4().ShowModal();
    EXPECT_TRUE(closed);
    EXPECT_EQ(h().Form1().lbl6.Caption(), c.choice);
  }
}

TEST_F(WelcomeWindowTest, StaysEnglishWithRussianTextsAndIsCentredWhenShown) {
  // Language is chosen before the window is shown, so anything that translates on show would
  // already be visible below.
  SetLanguage("Русский");
  widgets::Point corner;
  h().ui.ExpectModal("TForm4", [&](Form& form) { corner = {form.Left(), form.Top()}; });
  h().Form4().ShowModal();

  ui::TForm4& welcome = h().Form4();
  EXPECT_EQ(welcome.Caption(), "Welcome");
  EXPECT_EQ(welcome.lbl1.Caption(),
            "Welcome to Quillox!\r\n\r\nYou should configure the Quillox \r\n(such as Name and Password).");
  EXPECT_EQ(welcome.btn1.Caption(), "Go to setting");
  EXPECT_EQ(welcome.btn2.Caption(), "Later ...");
  // The greeting stays in its fixed box, centred, whatever its lines measure.
  EXPECT_EQ(welcome.lbl1.GetAlignment(), widgets::Alignment::Center);
  // The greeting label keeps its designed box and does not grow to its multi-line text.
  EXPECT_EQ(welcome.lbl1.Bounds(), (widgets::Rect{5, 12, 300, 86}));
  // 311 x 145 plus the dialog frame is 317 x 174: (1366 - 317) / 2 = 524.5 goes to 524.
  EXPECT_EQ(corner, (widgets::Point{524, 297}));
}

}  // namespace
}  // namespace qlx::testing
