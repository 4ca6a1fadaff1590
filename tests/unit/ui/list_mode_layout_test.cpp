/*
 * Tests ListModeLayoutFor, which arranges the main window for the device list shown or hidden. It
 * works from screen sizes with TopShift filled in and from the current client width, window top
 * and refresh-button measures. Each case checks the client height, the control tops, the new
 * window top and which overlays are hidden. Hiding the list moves the window down by TopShift and
 * showing it moves the window up, never above the desktop's top edge.
 * WindowTopAfterUnappliedListChange reverses such a move when the settings are closed unapplied.
 */
#include <gtest/gtest.h>

#include "layout_printers.h"
#include "ui/layout/list_mode_layout.h"

namespace qlx::ui {
namespace {

// ScreenSizesFor leaves TopShift at zero, so this fills it in from the height before the layout
// moves the window by it (98 at 768, 139 at 1080).
ScreenSizes SizesWithTopShift(int width, int height) {
  ScreenSizes sizes = ScreenSizesFor(width, height);
  sizes.TopShift = TopShiftFor(height);
  return sizes;
}

struct ModeCase {
  const char* name;
  ScreenSizes sizes;
  bool showList;
  int clientWidth;
  int windowTop;
  // expected
  int clientHeight, btnsetTop, btn3Top, lbl3Top, lbl5Top, newWindowTop;
  bool hideLoading, hideEmpty;
};

TEST(ListModeLayout, ArrangementsForListShownAndHidden) {
  const ScreenSizes s1366 = SizesWithTopShift(1366, 768);
  const ScreenSizes s1920 = SizesWithTopShift(1920, 1080);
  // In the compact rows the client height is 136 at 1366 unless the client width equals WideWidth
  // exactly (569 at 1366, 800 at 1920); then it takes 226, the panel's height. The list rows move
  // the window up by 98: 300 gives 202.
  const ModeCase cases[] = {
      {"list 1366", s1366, true, 333, 300, 333, 305, 303, 304, 308, 202, true, false},
      {"compact 1366", s1366, false, 333, 202, 136, 108, 106, 107, 111, 300, false, true},
      // With the side panel open the window keeps the panel's height.
      {"compact 1366 panel open", s1366, false, 569, 202, 226, 198, 106, 107, 111, 300, true, true},
      {"list 1920", s1920, true, 468, 400, 468, 429, 426, 427, 433, 261, true, false},
      {"compact 1920", s1920, false, 468, 261, 191, 152, 149, 150, 156, 400, false, true},
      {"compact 1920 panel open", s1920, false, 800, 261, 318, 279, 149, 150, 156, 400, true, true},
      // Moving up may not take the window above the desktop; exactly to the edge is allowed.
      {"list moved off screen", s1366, true, 333, 97, 333, 305, 303, 304, 308, 48, true, false},
      {"list moved to the edge", s1366, true, 333, 98, 333, 305, 303, 304, 308, 0, true, false},
      // A width a pixel off WideWidth does not count as an open panel.
      {"compact width off by one", s1366, false, 568, 202, 136, 108, 106, 107, 111, 300, false, true},
  };
  for (const ModeCase& c : cases) {
    // The last three inputs are the refresh button's left and width and the network label's width;
    // lbl5's left is derived from them.
    const ListModeInput input{c.clientWidth, c.windowTop, 10, 65, 44};
    const ListModeLayout layout = ListModeLayoutFor(c.sizes, c.showList, input);
    EXPECT_EQ(layout.clientHeight, c.clientHeight) << c.name;
    EXPECT_EQ(layout.deviceListVisible, c.showList) << c.name;
    EXPECT_EQ(layout.btnsetTop, c.btnsetTop) << c.name;
    EXPECT_EQ(layout.btn3Top, c.btn3Top) << c.name;
    EXPECT_EQ(layout.lbl3Top, c.lbl3Top) << c.name;
    EXPECT_EQ(layout.lbl4Top, c.lbl3Top) << c.name;
    EXPECT_EQ(layout.lbl5Top, c.lbl5Top) << c.name;
    EXPECT_EQ(layout.windowTop, c.newWindowTop) << c.name;
    EXPECT_EQ(layout.hideLoadingOverlay, c.hideLoading) << c.name;
    EXPECT_EQ(layout.hideEmptyOverlay, c.hideEmpty) << c.name;
    EXPECT_EQ(layout.deviceList, DeviceListLayoutFor(c.sizes)) << c.name;
  }
}

// lbl5Left is the button's left plus half the spare width, with halves going to the even
// neighbour. A width of 44 gives 10 + 10 = 20 and 42 gives 10 + 12 = 22, the same whether the list
// is shown or not.
TEST(ListModeLayout, NetworkLabelCentredOverTheRefreshButton) {
  const ScreenSizes sizes = SizesWithTopShift(1366, 768);
  // (65 - 44) / 2 = 10.5 and (65 - 42) / 2 = 11.5 go to the even neighbour.
  const std::pair<int, int> cases[] = {{44, 20}, {42, 22}, {45, 20}, {65, 10}};
  for (auto [labelWidth, left] : cases) {
    for (bool showList : {true, false}) {
      const ListModeInput input{333, 300, 10, 65, labelWidth};
      EXPECT_EQ(ListModeLayoutFor(sizes, showList, input).lbl5Left, left) << labelWidth;
    }
  }
}

// Hiding moves the window down by TopShift (139 at 1080), and showing the list from there returns
// it to the starting top, so a toggle leaves no drift.
TEST(ListModeLayout, HidingThenShowingTheListPutsTheWindowBack) {
  const ScreenSizes sizes = SizesWithTopShift(1920, 1080);
  const ListModeLayout hidden = ListModeLayoutFor(sizes, false, {468, 306, 8, 91, 50});
  const ListModeLayout shown = ListModeLayoutFor(sizes, true, {468, hidden.windowTop, 8, 91, 50});
  EXPECT_EQ(hidden.windowTop, 306 + 139);
  EXPECT_EQ(shown.windowTop, 306);
}

// Closing unapplied reverses the move made when the box was ticked. Ticked off but stored on means
// the window moved down, so it goes up by the shift (202); ticked on but stored off gives 398.
// When the two agree nothing moves.
TEST(ListModeLayout, ClosingTheSettingsUndoesAnUnappliedListMove) {
  struct Case {
    bool ticked, stored;
    int top;
  };
  const Case cases[] = {{false, true, 300 - 98}, {true, false, 300 + 98}, {true, true, 300}, {false, false, 300}};
  for (const Case& c : cases) {
    EXPECT_EQ(WindowTopAfterUnappliedListChange(300, c.ticked, c.stored, 98), c.top) << c.ticked << c.stored;
  }
}

}  // namespace
}  // namespace qlx::ui
