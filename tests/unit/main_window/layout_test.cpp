// The main window laid out from the desktop size: the worked values on two desktops, the list and
// compact arrangements, and the side panel's animation.
#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "ui/settings_dialog/tform3.h"
#include "ui/layout/screen_sizes.h"

namespace qlx::testing {
namespace {

using widgets::Rect;
using widgets::Size;

// Expected geometry for one desktop size. The test checks each value against what start-up and
// ApplyListLayout compute.
struct DesktopCase {
  Size desktop;
  int narrowWidth;
  Rect list;
  int columns[3];
  int tallHeight;
  int shortHeight;
  int panelHeight;
  int listFontPoints;
  Size showButton;
  Size sleepButton;
  int showGlyph;
  int sleepGlyph;
};

// Two desktops: the 1366x768 default and 1920x1080. On the larger one, every size grows except the
// first column's 25.
const DesktopCase kDesktops[] = {
    {{1366, 768}, 333, {6, 122, 321, 174}, {25, 134, 158}, 333, 136, 226, 10, {20, 56}, {30, 30}, 16, 24},
    {{1920, 1080}, 468, {8, 172, 451, 245}, {25, 188, 222}, 468, 191, 318, 12, {28, 41}, {42, 42}, 24, 32},
};

TEST_F(MainWindowTest, ControlsTakeTheWorkedGeometryOfTheDesktop) {
  for (const DesktopCase& c : kDesktops) {
    SCOPED_TRACE(::testing::Message() << c.desktop.width << "x" << c.desktop.height);
    // Make takes the desktop size as its second argument, so each case starts a fresh harness on
    // that desktop.
    Make({}, c.desktop);
    ui::TForm1& f = Start();
    // Showing the list gives the narrow width and the tall height.
    f.ApplyListLayout(true);

    EXPECT_EQ(f.ClientSize(), (Size{c.narrowWidth, c.tallHeight}));
    EXPECT_TRUE(f.lv1.Visible());
    // A second layout of the list changes nothing, and no column can be dragged to another width.
    f.lvRes();
    EXPECT_EQ(f.lv1.Bounds(), c.list);
    for (int column = 0; column < 3; ++column) {
      const widgets::ListColumn& shown = f.lv1.Column(column);
      EXPECT_EQ(shown.width, c.columns[column]) << "column " << column;
      // Minimum and maximum width both equal the width, so no column can be dragged wider or
      // narrower.
      EXPECT_EQ(shown.minWidth, shown.width) << "column " << column;
      EXPECT_EQ(shown.maxWidth, shown.width) << "column " << column;
    }
    EXPECT_EQ(f.lv1.GetFont().SizePoints(), c.listFontPoints);
    // The list font never goes above 12 points, whatever the desktop size.
    EXPECT_LE(f.lv1.GetFont().SizePoints(), 12);

    EXPECT_EQ((Size{f.btnShow.Width(), f.btnShow.Height()}), c.showButton);
    // btnHide takes the same bounds as btnShow, since the two swap in the same place.
    EXPECT_EQ(f.btnHide.Bounds(), f.btnShow.Bounds());
    EXPECT_EQ((Size{f.btnchk.Width(), f.btnchk.Height()}), c.sleepButton);
    EXPECT_EQ(f.btnShow.Glyph().size.width, c.showGlyph);
    EXPECT_EQ(f.btnchk.Glyph().size.width, c.sleepGlyph);
    // The side panel starts right of the narrow window, closed.
    EXPECT_EQ(f.grp1.Left(), c.narrowWidth);
    EXPECT_FALSE(f.grp1.Visible());

    // Hiding the list shortens the window to the short height and hides the list.
    f.ApplyListLayout(false);
    EXPECT_EQ(f.ClientHeight(), c.shortHeight);
    EXPECT_FALSE(f.lv1.Visible());
  }
}

TEST_F(MainWindowTest, CompactArrangementWithThePanelOpenTakesThePanelHeight) {
  Make();
  ui::TForm1& f = Start();
  // At the wide width the panel is open. The compact arrangement then uses the panel's height
  // rather than the short height, so the panel keeps room.
  f.SetClientWidth(f.Sizes().WideWidth);
  f.ApplyListLayout(false);
  EXPECT_EQ(f.ClientHeight(), f.Sizes().PanelHeight);
}

TEST_F(MainWindowTest, SwitchingTheListMovesTheWindowByTopShiftAndBack) {
  Make();
  ui::TForm1& f = Start();
  // FixTopShift has to run before the switches are compared. Going compact moves the window down
  // 98 pixels, and showing the list moves it back to the same Top.
  f.FixTopShift();
  f.ApplyListLayout(true);
  const int listTop = f.Top();
  f.ApplyListLayout(false);
  EXPECT_EQ(f.Top(), listTop + 98);
  f.ApplyListLayout(true);
  EXPECT_EQ(f.Top(), listTop);
}

TEST_F(MainWindowTest, CompactArrangementHidesTheEmptyListText) {
  Make();
  ui::TForm1& f = Start();
  f.txt1.Show();
  f.txt2.Show();
  f.ApplyListLayout(false);
  EXPECT_FALSE(f.txt1.Visible());
  // Only the panel's height hides the loading text; the short window keeps it under the list's place.
  EXPECT_TRUE(f.txt2.Visible());
  f.ApplyListLayout(true);
  EXPECT_FALSE(f.txt2.Visible());
}

// opened is the client size expected after the animation. openSleepMs is the total clock time the
// steps sleep.
struct PanelCase {
  const char* name;
  Size desktop;
  bool listShown;
  bool autoUpdate;
  Size opened;
  int openSleepMs;
};

// Each animation step sleeps 20 ms. With the list shown, opening takes 4 steps; with it hidden, 3
// steps in height and 4 in width, so 7 * 20.
const PanelCase kPanelCases[] = {
    {"list shown", {1366, 768}, true, true, {569, 333}, 4 * 20},
    // Grows three steps in height first, then four in width; the last step of each lands exactly.
    {"list hidden", {1920, 1080}, false, false, {800, 318}, 7 * 20},
};

TEST_F(MainWindowTest, SidePanelOpensAndClosesInStepsWithTheSettingsButtonInTheCorner) {
  for (const PanelCase& c : kPanelCases) {
    SCOPED_TRACE(c.name);
    Make({}, c.desktop);
    ui::TForm1& f = Start();
    h().Form3().chk2.SetChecked(c.listShown);
    h().Form3().chk3.SetChecked(c.autoUpdate);
    f.ApplyListLayout(c.listShown);
    const Size closed = f.ClientSize();
    // btnset's offset from the bottom-right corner of the client area. It must be the same open
    // and closed, so the button stays in the corner.
    const widgets::Point corner = {f.btnset.Left() - closed.width, f.btnset.Top() - closed.height};

    const auto before = h().ui.Clock().NowMs();
    ASSERT_TRUE(f.btnShow.Click());
    EXPECT_EQ(f.ClientSize(), c.opened);
    // The animation sleeps on the harness clock, so the time that passed equals the steps times 20
    // ms exactly.
    EXPECT_EQ(h().ui.Clock().NowMs() - before, static_cast<std::uint64_t>(c.openSleepMs));
    EXPECT_EQ((widgets::Point{f.btnset.Left() - c.opened.width, f.btnset.Top() - c.opened.height}), corner);
    EXPECT_TRUE(f.grp1.Visible());
    EXPECT_TRUE(f.btnHide.Visible());
    EXPECT_FALSE(f.btnShow.Visible());
    EXPECT_TRUE(f.btnset.Visible());
    EXPECT_TRUE(f.btnRestart.Enabled());
    // Opening or closing the panel leaves the timer as the auto-update box set it. The restart
    // button is enabled only while the panel is open.
    EXPECT_EQ(f.tmr1.Enabled(), c.autoUpdate);

    ASSERT_TRUE(f.btnHide.Click());
    EXPECT_EQ(f.ClientSize(), closed);
    EXPECT_EQ((widgets::Point{f.btnset.Left() - closed.width, f.btnset.Top() - closed.height}), corner);
    EXPECT_FALSE(f.grp1.Visible());
    EXPECT_FALSE(f.btnHide.Visible());
    EXPECT_TRUE(f.btnShow.Visible());
    EXPECT_FALSE(f.btnRestart.Enabled());
    EXPECT_EQ(f.tmr1.Enabled(), c.autoUpdate);
  }
}

TEST_F(MainWindowTest, NoMonitorTickRunsBetweenTwoAnimationSteps) {
  Make();
  ui::TForm1& f = Start();
  h().Form3().chk2.SetChecked(true);
  f.ApplyListLayout(true);
  // Disabling and re-enabling restarts the timer, so its next tick is due a full 5500 ms from now.
  f.tmr1.SetEnabled(false);
  f.tmr1.SetEnabled(true);
  int ticksDuringAnimation = 0;
  // Replacing onTimer counts ticks without running the monitor.
  f.tmr1.onTimer = [&] { ++ticksDuringAnimation; };
  // Let the next tick come due in the middle of the animation.
  h().ui.Clock().Advance(5500 - 30);
  ticksDuringAnimation = 0;
  f.btnShowClick();
  EXPECT_EQ(ticksDuringAnimation, 0);
}

TEST_F(MainWindowTest, PanelAnimationSkipsAPhaseThatDoesNotStartWhereTheWindowIs) {
  Make();
  ui::TForm1& f = Start();
  h().Form3().chk2.SetChecked(true);
  f.ApplyListLayout(true);
  f.SetClientWidth(f.Sizes().NarrowWidth + 2);
  f.PlusWinShow(20);
  EXPECT_EQ(f.ClientWidth(), f.Sizes().NarrowWidth + 2);
  // Within a pixel of the start the phase still runs.
  f.SetClientWidth(f.Sizes().NarrowWidth + 1);
  f.PlusWinShow(20);
  EXPECT_EQ(f.ClientWidth(), f.Sizes().WideWidth);
}

TEST_F(MainWindowTest, OpeningThePanelWithoutTheListHidesTheOverlays) {
  Make();
  ui::TForm1& f = Start();
  h().Form3().chk2.SetChecked(false);
  f.ApplyListLayout(false);
  f.txt1.Show();
  f.txt2.Show();
  f.btnShow.Click();
  EXPECT_FALSE(f.txt1.Visible());
  EXPECT_FALSE(f.txt2.Visible());
}

}  // namespace
}  // namespace qlx::testing
