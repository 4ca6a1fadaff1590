/*
 * Tests the main window's computed layout. MainWindowLayoutFor takes screen sizes and measured
 * control sizes and returns a BoundsUpdate for each named control; a field left unset means the
 * control keeps that edge or size. Other functions give the window's fonts and the device list's
 * place, its columns, its font and the centring of overlays on it. Wherever the code rounds a
 * half, the case comment spells out the value and the direction it goes.
 */
#include <gtest/gtest.h>

#include "layout_printers.h"
#include "ui/layout/device_list_layout.h"
#include "ui/layout/main_window_layout.h"

namespace qlx::ui {
namespace {

// kKeep marks a BoundsUpdate field that the layout must leave unset.
constexpr std::nullopt_t kKeep = std::nullopt;

// Comparing field by field lets a failure name both the control and the edge or size that differs.
void ExpectBounds(const BoundsUpdate& actual, const BoundsUpdate& expected, const char* control) {
  EXPECT_EQ(actual.left, expected.left) << control << " left";
  EXPECT_EQ(actual.top, expected.top) << control << " top";
  EXPECT_EQ(actual.width, expected.width) << control << " width";
  EXPECT_EQ(actual.height, expected.height) << control << " height";
}

// Only clientWidth and the controls listed here are compared, so a member added to
// MainWindowLayout goes unchecked until it is listed.
void ExpectLayout(const MainWindowLayout& actual, const MainWindowLayout& expected) {
  EXPECT_EQ(actual.clientWidth, expected.clientWidth);
// #name turns the member name into the label that ExpectBounds prints.
#define QLX_EXPECT_CONTROL(name) ExpectBounds(actual.name, expected.name, #name)
  QLX_EXPECT_CONTROL(ani1);
  QLX_EXPECT_CONTROL(ani2);
  QLX_EXPECT_CONTROL(btn4);
  QLX_EXPECT_CONTROL(btnShow);
  QLX_EXPECT_CONTROL(btnHide);
  QLX_EXPECT_CONTROL(btnchk);
  QLX_EXPECT_CONTROL(txt1);
  QLX_EXPECT_CONTROL(txt2);
  QLX_EXPECT_CONTROL(grp1);
  QLX_EXPECT_CONTROL(btnRestart);
  QLX_EXPECT_CONTROL(lbl1);
  QLX_EXPECT_CONTROL(lbl2);
  QLX_EXPECT_CONTROL(lbl9);
  QLX_EXPECT_CONTROL(cbbAdapter);
  QLX_EXPECT_CONTROL(btn3);
  QLX_EXPECT_CONTROL(lbl5);
  QLX_EXPECT_CONTROL(lbl3);
  QLX_EXPECT_CONTROL(btnset);
  QLX_EXPECT_CONTROL(lbl4);
  QLX_EXPECT_CONTROL(lblSharing);
  QLX_EXPECT_CONTROL(cbbSharing);
#undef QLX_EXPECT_CONTROL
}

struct LayoutCase {
  int width, height;
  // The measures follow MainWindowMeasures' order, starting with the two clips' sizes and the two
  // overlays' sizes.
  MainWindowMeasures measures;
  MainWindowLayout expected;
};

TEST(MainWindowLayout, PlacesEveryControlFromTheScreenSizes) {
  const LayoutCase cases[] = {
      // At 1366 by 768 every computed place is the designed one. The overlays' halves,
      // (333 - 150) / 2 = 91.5 and (333 - 120) / 2 = 106.5, go to the even neighbour.
      // The sharing row: (226 - 194 - 23) / 2 = 4.5 below the panel goes to 4; it ends 4 short of the
      // settings button, which stands at 305 + 236 once the panel is open.
      {1366, 768, {kAccessPointClipSize, kInternetClipSize, {150, 19}, {120, 19}, 44, 23, {50, 13}},
       {333,
        {43, 1, kKeep, kKeep}, {173, 1, kKeep, kKeep},
        {210, 66, 106, 42},
        {308, 5, 20, 56}, {308, 5, 20, 56}, {4, 4, 30, 30},
        {92, 158, kKeep, kKeep}, {106, 158, kKeep, kKeep},
        {333, 5, 231, 189}, {188, 142, 34, 25}, {kKeep, kKeep, 213, kKeep}, {kKeep, 60, 213, kKeep}, {kKeep, 105, 179, kKeep},
        {kKeep, 143, 170, kKeep},
        {10, kKeep, 65, 22}, {20, kKeep, kKeep, kKeep}, {85, kKeep, kKeep, kKeep},
        {305, kKeep, kKeep, kKeep}, {230, kKeep, kKeep, kKeep},
        {342, 203, kKeep, kKeep}, {396, 198, 141, kKeep}}},
      // At 1920 by 1080; the overlay's top offset 25 * 1.9 = 47.5 goes to 48.
      {1920, 1080, {kAccessPointClipSize, kInternetClipSize, {200, 25}, {160, 25}, 50, 25, {60, 16}},
       {468,
        {61, 1, kKeep, kKeep}, {191, 1, kKeep, kKeep},
        {295, 49, 149, 59},
        {436, 4, 28, 41}, {436, 4, 28, 41}, {6, 6, 42, 42},
        {134, 220, kKeep, kKeep}, {154, 220, kKeep, kKeep},
        {468, 7, 325, 266}, {265, 200, 51, 27}, {kKeep, kKeep, 300, kKeep}, {kKeep, 84, 300, kKeep}, {kKeep, 148, 252, kKeep},
        {kKeep, 201, 239, kKeep},
        {8, kKeep, 91, 31}, {28, kKeep, kKeep, kKeep}, {107, kKeep, kKeep, kKeep},
        {429, kKeep, kKeep, kKeep}, {323, kKeep, kKeep, kKeep},
        {477, 287, kKeep, kKeep}, {541, 283, 216, kKeep}}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " by " + std::to_string(c.height));
    ExpectLayout(MainWindowLayoutFor(ScreenSizesFor(c.width, c.height), c.measures), c.expected);
  }
}

// ani2's left is ani1's left, 43, plus the first clip's width, 120. btn4's top is the clip height
// 90 plus 3, less btn4's height 42.
TEST(MainWindowLayout, TopRowFollowsTheClipsActualSize) {
  // A clip with other frames moves the second clip, the start button and everything placed from it.
  MainWindowMeasures measures{{120, 90}, {100, 90}, {150, 19}, {120, 19}, 44, 23, {50, 13}};
  const MainWindowLayout layout = MainWindowLayoutFor(ScreenSizesFor(1366, 768), measures);
  EXPECT_EQ(layout.ani2.left, 43 + 120);
  EXPECT_EQ(layout.btn4.top, 90 + 3 - 42);
  EXPECT_EQ(layout.btnShow, (BoundsUpdate{309, 4, 20, 43}));
  EXPECT_EQ(layout.btn3.left, 8);
  EXPECT_EQ(layout.lbl3.left, 8 * 2 + 65);
}

TEST(MainWindowLayout, FontsFromTheScreen) {
  struct FontCase {
    int width, height;
    MainWindowFonts expected;
  };
  // The first font grows with the screen: at 1024 by 600, 260 / 30.27 = 8.6 gives 9. The other
  // three stay fixed unless extra arguments are passed.
  const FontCase cases[] = {
      {1366, 768, {11, 10, 10, 9}},
      {1920, 1080, {15, 10, 10, 9}},
      {1024, 600, {9, 10, 10, 9}},  // 260 / 30.27 = 8.6
  };
  for (const FontCase& c : cases) {
    EXPECT_EQ(MainWindowFontsFor(ScreenSizesFor(c.width, c.height)), c.expected) << c.width;
  }
  // The side panel's font follows the status label's, the network label the window's.
  EXPECT_EQ(MainWindowFontsFor(ScreenSizesFor(1366, 768), 12, 14), (MainWindowFonts{11, 13, 13, 10}));
}

// The list's rectangle and three column widths for each screen. At 1366 the list is 321 wide and
// leaves 6 on each side of the 333 client width.
TEST(DeviceList, PlaceAndFixedColumns) {
  const std::pair<ScreenSizes, DeviceListLayout> cases[] = {
      {ScreenSizesFor(1366, 768), {{6, 122, 321, 174}, {25, 134, 158}}},
      // (468 - 451) / 2 = 8.5 goes down to 8.
      {ScreenSizesFor(1920, 1080), {{8, 172, 451, 245}, {25, 188, 222}}},
  };
  for (const auto& [sizes, expected] : cases) {
    const DeviceListLayout layout = DeviceListLayoutFor(sizes);
    EXPECT_EQ(layout, expected) << sizes.DesktopWidth;
    // Laid out again on every resize, it must not drift.
    EXPECT_EQ(DeviceListLayoutFor(sizes), layout);
  }
}

// The list font is the overlay's size less one, capped at 12: 9 gives 8, 13 gives 12 and 20 still
// gives 12.
TEST(DeviceList, FontNeverAbove12Points) {
  const std::pair<int, int> cases[] = {{9, 8}, {11, 10}, {13, 12}, {14, 12}, {15, 12}, {20, 12}};
  for (auto [overlay, list] : cases) EXPECT_EQ(DeviceListFontPoints(overlay), list) << overlay;
}

// The left is the list's left plus half the spare width, with halves going to the even neighbour.
// (321 − 150) / 2 = 85.5 gives 86, (321 − 152) / 2 = 84.5 gives 84, and a full-width overlay sits
// at the list's left.
TEST(DeviceList, OverlaysCentredOnTheList) {
  const Rect list = {6, 122, 321, 174};
  const std::pair<int, int> cases[] = {{151, 6 + 85}, {150, 6 + 86}, {152, 6 + 84}, {321, 6}};
  for (auto [overlayWidth, left] : cases) EXPECT_EQ(OverlayLeftOnList(list, overlayWidth), left) << overlayWidth;
}

}  // namespace
}  // namespace qlx::ui
