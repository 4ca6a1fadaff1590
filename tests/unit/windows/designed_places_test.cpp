#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/about/tform8.h"
#include "sleep/mode/sleep_mode.h"
#include "ui/sleep/tform6.h"
#include "ui/sleep/tform7.h"
#include "small_windows_fixture.h"
#include "ui/layout/designed_windows.h"
#include "ui/warning/tform2.h"
#include "ui/welcome/tform4.h"

namespace qlx::testing {
namespace {

using ui::WindowName;
using widgets::BorderIcons;
using widgets::BorderStyle;
using widgets::Color;
using widgets::Control;
using widgets::Form;
using widgets::SystemColor;

const Control* FindByName(const Control& parent, std::string_view name) {
  for (const Control* child : parent.Children()) {
    if (child->Name() == name) return child;
    if (const Control* found = FindByName(*child, name)) return found;
  }
  return nullptr;
}

class DesignedPlacesTest : public SmallWindowsTest {
 protected:
  Form& FormOf(WindowName window) {
    switch (window) {
      case WindowName::TForm2: return h().Form2();
      case WindowName::TForm4: return h().Form4();
      case WindowName::TForm6: return h().app->Form6();
      case WindowName::TForm7: return h().app->Form7();
      case WindowName::TForm8: return h().app->Form8();
      default: break;
    }
    throw std::logic_error("not one of the small windows");
  }
};

// Every control the design places is there, in its designed parent, at its designed place, with its
// designed font; fixed-size controls have the designed size too (an auto-sized label takes its text's).
TEST_F(DesignedPlacesTest, ControlsSitWhereTheDesignPutsThem) {
  for (const WindowName window : {WindowName::TForm2, WindowName::TForm4, WindowName::TForm6,
                                  WindowName::TForm7, WindowName::TForm8}) {
    const ui::DesignedWindow& design = ui::DesignedWindowOf(window);
    Form& form = FormOf(window);
    SCOPED_TRACE(form.Name());
    EXPECT_EQ(form.ClientSize(), design.client.value_or(form.ClientSize()));
    ASSERT_TRUE(design.font);
    EXPECT_EQ(form.GetFont(), design.font->ApplyTo(widgets::Font{}));

    for (const ui::DesignedControl& place : design.controls) {
      SCOPED_TRACE(std::string(place.control));
      const Control* control = FindByName(form, place.control);
      ASSERT_NE(control, nullptr);
      const std::string_view parent = control->Parent() == &form ? ui::kWindowItself : control->Parent()->Name();
      EXPECT_EQ(parent, place.parent);
      widgets::Rect expectedBounds = place.bounds.ApplyTo(control->Bounds());
      if (const auto* label = dynamic_cast<const widgets::Label*>(control); label && label->AutoSize()) {
        expectedBounds.width = control->Width();
        expectedBounds.height = control->Height();
      }
      EXPECT_EQ(control->Bounds(), expectedBounds);
      widgets::Font expected = place.font ? place.font->ApplyTo(control->Parent()->GetFont())
                                          : control->Parent()->GetFont();
      expected.color = control->GetFont().color;  // colours are checked with each window's look
      EXPECT_EQ(control->GetFont(), expected);
    }
  }
}

TEST_F(DesignedPlacesTest, WindowsHaveTheirFramesAndFixedTexts) {
  struct Case {
    WindowName window;
    BorderStyle border;
    const char* caption;
  };
  const Case cases[] = {
      {WindowName::TForm2, BorderStyle::Dialog, "Warning"},
      {WindowName::TForm4, BorderStyle::Dialog, "Welcome"},
      // The sleep-mode windows take their captions in the chosen language when they are shown.
      {WindowName::TForm6, BorderStyle::Dialog, ""},
      {WindowName::TForm7, BorderStyle::Dialog, ""},
      {WindowName::TForm8, BorderStyle::Single, "Download"},
  };
  for (const Case& c : cases) {
    Form& form = FormOf(c.window);
    SCOPED_TRACE(form.Name());
    EXPECT_EQ(form.GetBorderStyle(), c.border);
    EXPECT_EQ(form.GetBorderIcons(), (BorderIcons{true, false, false}));  // the close button only
    EXPECT_EQ(form.Caption(), c.caption);
    EXPECT_FALSE(form.Visible());
  }
}

TEST_F(DesignedPlacesTest, CountdownWindowLook) {
  ui::TForm6& countdown = h().app->Form6();
  // A disabled white band with a single border across the top.
  EXPECT_TRUE(countdown.pnl1.Border());
  EXPECT_EQ(countdown.pnl1.GetColor(), Color::System(SystemColor::Window));
  EXPECT_FALSE(countdown.pnl1.Enabled());
  EXPECT_EQ(countdown.lbl1.GetFont().face, "Calibri");
  EXPECT_EQ(countdown.lbl1.GetFont().color, Color::System(SystemColor::HotLight));
  EXPECT_EQ(countdown.lbl2.GetFont().color, Color::Default());
  // The countdown timer ticks every second and waits for the window to be shown.
  EXPECT_EQ(countdown.tmr1.Interval(), 1000u);
  EXPECT_FALSE(countdown.tmr1.Enabled());
  EXPECT_FALSE(h().app->Sleep().CountdownClosedByProgram());
}

TEST_F(DesignedPlacesTest, InformationAndDownloadWindowLook) {
  ui::TForm7& information = h().app->Form7();
  EXPECT_FALSE(information.chk1.Checked());
  EXPECT_EQ(information.btn1.Caption(), "OK");

  ui::TForm8& download = h().app->Form8();
  EXPECT_EQ(download.lbl1.Caption(), "Quillox v");
  EXPECT_EQ(download.lbl2.Caption(), "Скачать - Download");
  const widgets::Font link = download.lbl2.GetFont();
  EXPECT_TRUE(link.bold);
  EXPECT_TRUE(link.underline);
  EXPECT_EQ(link.color, Color::Rgb(0, 0, 255));
  EXPECT_EQ(download.lbl2.GetCursor(), widgets::Cursor::HandPoint);
}

// Outer size = client + the frame (6 by 29 headless); halves go to the even neighbour.
TEST_F(DesignedPlacesTest, ShownCentredOnTheDesktop) {
  struct Case {
    WindowName window;
    widgets::Point corner;
  };
  const Case cases[] = {
      {WindowName::TForm6, {496, 297}},  // 374 x 174
      {WindowName::TForm7, {558, 294}},  // 249 x 181: 558.5 and 293.5
      {WindowName::TForm8, {532, 316}},  // 302 x 137: 315.5
  };
  for (const Case& c : cases) {
    Form& form = FormOf(c.window);
    SCOPED_TRACE(form.Name());
    form.Show();
    EXPECT_EQ((widgets::Point{form.Left(), form.Top()}), c.corner);
    form.Hide();
  }
  // Another desktop, with a monitor left of the primary one: the whole desktop counts.
  h().ui.SetScreen({{-1366, 0, 2732, 768}, {1366, 768}, {0, 0, 1366, 728}, std::nullopt, 17});
  Form& countdown = FormOf(WindowName::TForm6);
  countdown.Show();
  EXPECT_EQ((widgets::Point{countdown.Left(), countdown.Top()}), (widgets::Point{-187, 297}));
}

}  // namespace
}  // namespace qlx::testing
