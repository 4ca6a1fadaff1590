// The settings dialog as it is made: its controls in their designed places with their fonts and
// colours, its texts in either language, and the fixed properties the rest of the program relies on.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "texts/neutral_texts.h"
#include "ui/settings_dialog/tform3.h"
#include "support/program_test.h"
#include "ui/layout/designed_windows.h"

namespace qlx::ui {
namespace {

using widgets::Color;

class SettingsDialogLook : public testing::ProgramTest {
 protected:
  // The dialog alone: making it needs no other window.
  TForm3 dialog{*MakeHarness().app};

  // Every control of the dialog by its field name, so the design is checked against the fields
  // themselves.
  std::map<std::string, widgets::Control*> Fields() {
    TForm3& d = dialog;
    return {{"pgc1", &d.pgc1}, {"ts1", &d.ts1},     {"ts2", &d.ts2},       {"grp1", &d.grp1},
            {"lbl1", &d.lbl1}, {"lbl2", &d.lbl2},   {"lbl3", &d.lbl3},     {"edt1", &d.edt1},
            {"edt2", &d.edt2}, {"edt3", &d.edt3},   {"lbl5", &d.lbl5},     {"lbl6", &d.lbl6},
            {"lbl7", &d.lbl7}, {"lbl8", &d.lbl8},   {"chk1", &d.chk1},     {"chk2", &d.chk2},
            {"chk3", &d.chk3}, {"chk4", &d.chk4},   {"chk5", &d.chk5},     {"chk6", &d.chk6},
            {"rb1", &d.rb1},   {"rb2", &d.rb2},     {"lbl20", &d.lbl20},   {"cbb2", &d.cbb2},
            {"lbl4", &d.lbl4}, {"cbb1", &d.cbb1},   {"lbl10", &d.lbl10},   {"lbl21", &d.lbl21},
            {"btn1", &d.btn1}, {"btnOK", &d.btnOK}, {"btnClose", &d.btnClose}, {"btnApply", &d.btnApply}};
  }

  const widgets::Control* DesignedParent(std::string_view parent) {
    if (parent == "pgc1:0") return &dialog.ts1;
    if (parent == "pgc1:1") return &dialog.ts2;
    if (parent.empty()) return &dialog;
    return Fields().at(std::string(parent));
  }
};

TEST_F(SettingsDialogLook, EveryControlSitsInItsDesignedParentAndPlace) {
  const std::map<std::string, widgets::Control*> fields = Fields();
  for (const DesignedControl& designed : DesignedWindowOf(WindowName::TForm3).controls) {
    SCOPED_TRACE(std::string(designed.control));
    ASSERT_TRUE(fields.count(std::string(designed.control)));
    const widgets::Control& control = *fields.at(std::string(designed.control));
    EXPECT_EQ(control.Parent(), DesignedParent(designed.parent));
    // Every value the design gives is the control's, except the size of a label, which fits its
    // text, and the height of a drop-down list, which the system takes from the font.
    BoundsUpdate expected = designed.bounds;
    if (dynamic_cast<const widgets::Label*>(&control)) expected.width.reset();
    if (dynamic_cast<const widgets::Label*>(&control) || dynamic_cast<const widgets::ComboBox*>(&control)) {
      expected.height.reset();
    }
    EXPECT_EQ(expected.ApplyTo(control.Bounds()), control.Bounds());
  }
  // A few places read straight from the design, so a wrong table cannot hide here.
  EXPECT_EQ(dialog.edt2.Bounds(), (widgets::Rect{134, 51, 130, 23}));
  EXPECT_EQ(dialog.lbl8.Left(), 267);
  EXPECT_EQ(dialog.lbl8.Top(), 87);
  EXPECT_EQ(dialog.chk6.Bounds(), (widgets::Rect{260, 208, 212, 19}));
  EXPECT_EQ(dialog.btnApply.Bounds(), (widgets::Rect{368, 290, 91, 27}));
  EXPECT_EQ(dialog.lbl10.Left(), 8);
  EXPECT_EQ(dialog.lbl10.Top(), 15);
  EXPECT_EQ(dialog.ClientSize(), (widgets::Size{470, 327}));
}

TEST_F(SettingsDialogLook, FontsAndColoursAsDesigned) {
  struct Case {
    const widgets::Control* control;
    std::string face;
    int pixels;
    bool bold, italic, underline;
    Color colour;
  };
  const Color red = Color::Rgb(242, 0, 0);
  const Color silver = Color::Rgb(192, 192, 192);
  const Case cases[] = {
      {&dialog, "Tahoma", 11, false, false, false, Color::Default()},
      {&dialog.chk2, "Tahoma", 11, false, false, false, Color::Default()},
      {&dialog.edt1, "Calibri", 13, false, true, false, silver},
      {&dialog.edt3, "Calibri", 13, false, true, false, silver},
      {&dialog.lbl6, "Calibri", 17, true, false, false, red},
      {&dialog.lbl5, "Tahoma", 11, true, false, false, red},
      {&dialog.lbl10, "Tahoma", 17, true, false, false, Color::Default()},
      {&dialog.lbl21, "Tahoma", 13, false, false, true, Color::System(widgets::SystemColor::HotLight)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->Name());
    const widgets::Font& font = c.control->GetFont();
    EXPECT_EQ(font.face, c.face);
    EXPECT_EQ(font.pixelHeight, c.pixels);
    EXPECT_EQ(font.bold, c.bold);
    EXPECT_EQ(font.italic, c.italic);
    EXPECT_EQ(font.underline, c.underline);
    EXPECT_EQ(font.color, c.colour);
  }
  EXPECT_EQ(dialog.lbl5.GetColor(), Color::System(widgets::SystemColor::Window));
  EXPECT_EQ(dialog.lbl21.GetCursor(), widgets::Cursor::HandPoint);
}

TEST_F(SettingsDialogLook, StartsWithPlaceholdersMaskedKeysAndHiddenMarkers) {
  EXPECT_EQ(dialog.edt1.Text(), "Name");
  EXPECT_EQ(dialog.edt2.Text(), "Password");
  EXPECT_EQ(dialog.edt3.Text(), "Password");
  EXPECT_EQ(dialog.edt1.PasswordChar(), 0u);
  EXPECT_EQ(dialog.edt2.PasswordChar(), U'*');
  EXPECT_EQ(dialog.edt3.PasswordChar(), U'*');
  for (const widgets::Label* marker : {&dialog.lbl5, &dialog.lbl6, &dialog.lbl7, &dialog.lbl8}) {
    EXPECT_FALSE(marker->Visible()) << marker->Name();
  }
  EXPECT_EQ(dialog.lbl6.Caption(), "!");
  EXPECT_TRUE(dialog.rb1.Checked());
  EXPECT_FALSE(dialog.rb2.Checked());
  EXPECT_EQ(dialog.pgc1.ActivePageIndex(), 0);

  EXPECT_TRUE(dialog.btn1.Flat());
  EXPECT_EQ(dialog.btn1.GroupIndex(), 1);
  EXPECT_TRUE(dialog.btn1.AllowAllUp());

  EXPECT_FALSE(dialog.Visible());
  EXPECT_TRUE(dialog.KeyPreview());
  EXPECT_EQ(dialog.GetBorderStyle(), widgets::BorderStyle::Dialog);
  EXPECT_EQ(dialog.Position(), widgets::FormPosition::ScreenCenter);
}

TEST_F(SettingsDialogLook, ShowKeyUnmasksBothKeyFieldsAndMasksThemAgain) {
  dialog.chk1.Click();
  EXPECT_EQ(dialog.edt2.PasswordChar(), 0u);
  EXPECT_EQ(dialog.edt3.PasswordChar(), 0u);
  dialog.chk1.Click();
  EXPECT_EQ(dialog.edt2.PasswordChar(), U'*');
  EXPECT_EQ(dialog.edt3.PasswordChar(), U'*');
}

TEST_F(SettingsDialogLook, MadeWithTheEnglishTexts) {
  EXPECT_EQ(dialog.Caption(), "Quillox - Settings");
  EXPECT_EQ(dialog.chk4.Caption(), "  Launch Access Point at program\r\n  startup");
  EXPECT_EQ(dialog.edt3.Hint(), "Minimum length is\r8 characters");
  EXPECT_EQ(dialog.cbb2.Items(), (std::vector<std::string>{"Shutdown", "Hibernate"}));
  EXPECT_EQ(dialog.btnOK.Caption(), "OK");
  EXPECT_EQ(dialog.lbl10.Caption(), kAboutTitle);
  EXPECT_EQ(dialog.lbl21.Caption().rfind("https://", 0), 0u);

  // The language list offers the two values whatever the language.
  EXPECT_EQ(dialog.cbb1.Items(), (std::vector<std::string>{"English", "Русский"}));
  EXPECT_EQ(dialog.lbl6.Caption(), "!");
}

}  // namespace
}  // namespace qlx::ui
