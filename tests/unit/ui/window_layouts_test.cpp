/*
 * Checks the pure layout functions behind the program's windows: the warning window's size and
 * label places per message and language, centring of forms and dialogs, the rows and refresh
 * button of the pop-up list, where that pop-up opens beside the taskbar, and the tables of
 * designed controls. Each test feeds fixed sizes and compares exact results, so any change in
 * rounding shows up as a mismatch. The design tests also hold the tables against the computed
 * functions, so the pop-up's refresh button and frame width must agree with both.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "layout_printers.h"
#include "ui/layout/designed_windows.h"
#include "ui/layout/placement.h"
#include "ui/layout/popup_layout.h"
#include "ui/layout/warning_window_layout.h"

namespace qlx::ui {
namespace {

// An absent field of a BoundsUpdate; the named constant lets each case row show which coordinates
// the layout sets and which it leaves out.
constexpr std::nullopt_t kKeep = std::nullopt;

TEST(WarningWindowLayout, SizedPerMessageAndLanguage) {
  // One screen's sizes serve every case, so only the kind, the language and the measured line
  // sizes vary from row to row.
  const ScreenSizes sizes = ScreenSizesFor(1366, 768);
  // In the one-line cases the second line is given as 0 wide, and then only lbl2's left is
  // expected.
  struct Case {
    WarningKind kind;
    Language language;
    Size firstLine, secondLine;
    Size client;
    BoundsUpdate lbl1, lbl2;
  };
  // Halves round to even: the Russian AlreadyRunning left is (204 - 103) / 2 = 50.5 -> 50 and the
  // NeedsAdministrator top (57 - 20) / 2 = 18.5 -> 18. lbl2's left is half the client width, 365 /
  // 2 = 182.5 -> 182, unless a second line is given; then it centres that line, (370 - 300) / 2 =
  // 35.
  const Case cases[] = {
      // (51 - 20) / 2 = 15.5 goes to 16; (204 - 101) / 2 = 51.5 to 52.
      {WarningKind::AlreadyRunning, Language::English, {101, 20}, {0, 20}, {204, 51},
       {52, 16, kKeep, kKeep}, {102, kKeep, kKeep, kKeep}},
      {WarningKind::AlreadyRunning, Language::Russian, {103, 20}, {0, 20}, {204, 51},
       {50, 16, kKeep, kKeep}, {102, kKeep, kKeep, kKeep}},
      {WarningKind::NeedsAdministrator, Language::English, {180, 20}, {0, 20}, {230, 57},
       {25, 18, kKeep, kKeep}, {115, kKeep, kKeep, kKeep}},
      // The Russian line is longer, so its window is wider.
      {WarningKind::NeedsAdministrator, Language::Russian, {330, 20}, {0, 20}, {365, 57},
       {18, 18, kKeep, kKeep}, {182, kKeep, kKeep, kKeep}},
      // Two lines on the first and second third: 67 / 3 - 10 = 12.3, 134 / 3 - 10 = 34.7.
      {WarningKind::AdapterOff, Language::English, {170, 20}, {300, 20}, {370, 67},
       {100, 12, kKeep, kKeep}, {35, 35, kKeep, kKeep}},
  };
  for (const Case& c : cases) {
    const WarningWindowLayout layout =
        WarningWindowLayoutFor(sizes, c.kind, c.language, c.firstLine, c.secondLine);
    // kind * 2 + language gives each row its own label in a failure message while the language
    // values are 0 and 1.
    const int id = static_cast<int>(c.kind) * 2 + static_cast<int>(c.language);
    EXPECT_EQ(layout.client, c.client) << id;
    EXPECT_EQ(layout.lbl1, c.lbl1) << id;
    EXPECT_EQ(layout.lbl2, c.lbl2) << id;
  }
}

// Both halves round to even, so sizes two pixels apart land two pixels apart. The desktop's left
// is added to the offset: -1920 + (3840 - 400) / 2 = -200.
TEST(Placement, CentredOnTheDesktopWithHalvesToEven) {
  const Rect desktop = {0, 0, 1366, 768};
  EXPECT_EQ(CentredOnDesktop(desktop, {575, 365}), (Point{396, 202}));  // 395.5, 201.5
  EXPECT_EQ(CentredOnDesktop(desktop, {577, 367}), (Point{394, 200}));  // 394.5, 200.5
  // A virtual desktop whose left monitor lies left of the primary one.
  EXPECT_EQ(CentredOnDesktop({-1920, 0, 3840, 1080}, {400, 300}), (Point{-200, 390}));
}

// Here the halves also go to even: 174.5 -> 174, 152.5 -> 152, 99.5 -> 100, giving 100 + 174 - 152
// = 122 and 200 + 186 - 100 = 286.
TEST(Placement, DialogCentredOnItsOwner) {
  // 100 + Nearest(174.5) - Nearest(152.5) and 200 + 186 - Nearest(99.5): each half rounds on its own.
  EXPECT_EQ(CentredOnWindow({100, 200, 349, 372}, {305, 199}), (Point{122, 286}));
  // 49.5 and 50.5 both round to the even 50, one from below and one from above.
  EXPECT_EQ(DownloadTitleLeft(302, 203), 50);  // 49.5
  EXPECT_EQ(DownloadTitleLeft(302, 201), 50);  // 50.5
}

TEST(PopupLayout, RowsAre35PixelsApart) {
  // Row 0 puts the picture at 13, 30; both labels start at 52 and run to the 220 width, 168 wide,
  // the address under the name at 31 + 15 = 46.
  const PopupRowLayout first = PopupRowLayoutFor(0, {32, 32}, 220);
  EXPECT_EQ(first.picture, (Rect{13, 30, 32, 32}));
  EXPECT_EQ(first.name, (Rect{52, 31, 168, 15}));
  EXPECT_EQ(first.address, (Rect{52, 46, 168, 15}));
  // Row 4 lies 4 * 35 = 140 lower at 170, so its address spans 186 to 201, past the frame, while
  // row 3's address ends at 151 + 15 = 166.
  const PopupRowLayout fifth = PopupRowLayoutFor(4, {32, 32}, 220);
  EXPECT_EQ(fifth.picture.top, 170);
  EXPECT_GT(fifth.address.Bottom(), 180) << "the fifth row no longer fits the 180-pixel frame";
  EXPECT_LE(PopupRowLayoutFor(3, {32, 32}, 220).address.Bottom(), 180);
  // Label heights follow the picture: a 16-pixel picture gives 16 / 2.1333 = 7.50012 -> 8.
  EXPECT_EQ(PopupRowLayoutFor(0, {16, 16}, 220).name.height, 8);
}

TEST(PopupLayout, RefreshButtonMakesRoomForTheScrollBar) {
  EXPECT_EQ(PopupRefreshButtonLeftFor(220), 195);
  // Up to four rows fit the 180-pixel frame, as the previous test shows, so the left stays 195;
  // from five rows it moves left by the third argument, 195 - 17 = 178.
  EXPECT_EQ(PopupRefreshButtonLeftWithRows(195, 0, 17), 195);
  EXPECT_EQ(PopupRefreshButtonLeftWithRows(195, 4, 17), 195);
  EXPECT_EQ(PopupRefreshButtonLeftWithRows(195, 5, 17), 178);
}

TEST(PopupLayout, OpensNextToTheTaskbar) {
  const Size popup = {226, 227};
  const Size screen = {1366, 768};
  struct Case {
    const char* name;
    std::optional<Rect> taskbar;
    int workAreaBottom;
    Point press;
    Point expected;
  };
  const Rect bottom = {0, 728, 1366, 40};
  const Rect top = {0, 0, 1366, 40};
  // Horizontally the pop-up centres on the press, 1200 - 226 / 2 = 1087, and keeps 8 pixels inside
  // the right screen edge, 1366 - 226 - 8 = 1132; no limit applies on the left here, 50 - 113 =
  // -63. A press outside the taskbar puts the pop-up 20 pixels from it: 700 - 20 - 227 = 453
  // above, 60 + 20 = 80 below.
  const Case cases[] = {
      // Bottom edge 8 pixels above the taskbar: 493 + 227 = 720 = 728 - 8.
      {"pressed on a bottom taskbar", bottom, 728, {1200, 750}, {1087, 493}},
      {"pressed in the overflow above it", bottom, 728, {1200, 700}, {1087, 453}},
      {"near the right edge", bottom, 728, {1350, 750}, {1132, 493}},
      {"near the left edge", bottom, 728, {50, 750}, {-63, 493}},
      {"top taskbar", top, 768, {1200, 20}, {1087, 48}},
      {"top taskbar, overflow below it", top, 768, {1200, 60}, {1087, 80}},
      {"right taskbar", Rect{1306, 0, 60, 768}, 768, {1330, 700}, {1072, 533}},
      {"left taskbar", Rect{0, 0, 60, 768}, 768, {30, 700}, {68, 533}},
      {"no taskbar", std::nullopt, 768, {30, 700}, {1132, 533}},
  };
  // Side taskbars and the no-taskbar case keep 8 pixels from the inner edge or the screen's right
  // edge and from the bottom: 1306 - 226 - 8 = 1072, 60 + 8 = 68, 768 - 8 - 227 = 533.
  for (const Case& c : cases) {
    EXPECT_EQ(PopupPositionFor({c.taskbar, popup, screen, c.workAreaBottom, c.press}), c.expected) << c.name;
  }
}

TEST(DesignedWindows, EveryWindowHasADesignWithSoundControls) {
  // TForm1 and TForm2 have no fixed client size in their designs; every other window has one.
  const std::pair<WindowName, std::optional<Size>> clients[] = {
      {WindowName::TForm1, std::nullopt},  {WindowName::TForm2, std::nullopt},
      {WindowName::TForm3, Size{470, 327}}, {WindowName::TForm4, Size{311, 145}},
      {WindowName::TForm5, Size{299, 170}}, {WindowName::TForm6, Size{368, 145}},
      {WindowName::TForm7, Size{243, 152}}, {WindowName::TForm8, Size{296, 108}},
      {WindowName::TForm9, Size{220, 221}}, {WindowName::TFrame10, Size{220, 266}},
  };
  for (auto [window, client] : clients) {
    const DesignedWindow& design = DesignedWindowOf(window);
    const std::string name(ClassNameOf(window));
    EXPECT_EQ(design.client, client) << name;
    // insert returns false in .second for a repeated name, which fails the check and names the
    // control.
    std::set<std::string_view> names;
    for (const DesignedControl& control : design.controls) {
      EXPECT_TRUE(names.insert(control.control).second) << name << "." << control.control << " twice";
    }
    // A parent is the window, a page of a page control, or another control of the same window.
    for (const DesignedControl& control : design.controls) {
      // Names are all gathered in the loop above first, so a control may name a parent listed
      // after it.
      const std::string_view parent = control.parent;
      // A parent such as "container:page" is checked by the part before the colon; with no colon,
      // find gives npos and the whole name is kept.
      const std::string_view container = parent.substr(0, parent.find(':'));
      EXPECT_TRUE(parent == kWindowItself || names.count(container) == 1) << name << "." << control.control;
      // Only fonts with a positive size must give a positive pixel height; a zero or missing size
      // is not checked.
      if (control.font && control.font->size > 0) {
        EXPECT_GT(control.font->PixelHeight(), 0) << name << "." << control.control;
      }
    }
  }
}

TEST(DesignedWindows, DesignAgreesWithTheComputedParts) {
  // The pop-up's refresh button is placed from the client width; the design must give the same.
  const DesignedControl* refresh = FindDesignedControl(WindowName::TFrame10, "btnRefr");
  // ASSERT stops the test here so the pointer is never read when the control is missing.
  ASSERT_NE(refresh, nullptr);
  // TForm9's client is 220 wide, and PopupRefreshButtonLeftFor(220) is 195 as tested above.
  EXPECT_EQ(refresh->bounds.left, PopupRefreshButtonLeftFor(DesignedWindowOf(WindowName::TForm9).client->width));
  // The frame placed on TForm9 must be exactly as wide as TFrame10's own client, 220.
  EXPECT_EQ(FindDesignedControl(WindowName::TForm9, "frm")->bounds.width,
            DesignedWindowOf(WindowName::TFrame10).client->width);
  // Fonts given in points reach the window layer as pixel heights.
  EXPECT_EQ(FindDesignedControl(WindowName::TForm5, "lbl1")->font->PixelHeight(), 19);
  EXPECT_TRUE(FindDesignedControl(WindowName::TForm5, "lbl1")->font->bold);
  EXPECT_EQ(FindDesignedControl(WindowName::TForm6, "lbl1")->font->PixelHeight(), 18);
  // BoundsUpdate::All fills all four fields, unlike the rows with kKeep above.
  EXPECT_EQ(FindDesignedControl(WindowName::TForm3, "btnApply")->bounds,
            BoundsUpdate::All({368, 290, 91, 27}));
  // A name absent from the design gives nullptr rather than a control.
  EXPECT_EQ(FindDesignedControl(WindowName::TForm3, "nothing"), nullptr);
}

TEST(DesignedWindows, ControlFontsGoOverTheWindowFont) {
  // The window font is laid over a default Font, and each control font is then laid over that
  // result.
  const widgets::Font dialog = DesignedWindowOf(WindowName::TForm3).font->ApplyTo(widgets::Font{});
  EXPECT_EQ(dialog.face, "Tahoma");
  EXPECT_EQ(dialog.pixelHeight, 11);
  // The edits' placeholder look names its own face; the mismatch marker only makes the parent's bold.
  const widgets::Font edit = FindDesignedControl(WindowName::TForm3, "edt1")->font->ApplyTo(dialog);
  EXPECT_EQ(edit.face, "Calibri");
  EXPECT_EQ(edit.pixelHeight, 13);
  EXPECT_TRUE(edit.italic);
  // lbl5's font changes only the style, so the face and size come through from the dialog font.
  const widgets::Font marker = FindDesignedControl(WindowName::TForm3, "lbl5")->font->ApplyTo(dialog);
  EXPECT_EQ(marker.face, "Tahoma");
  EXPECT_EQ(marker.pixelHeight, 11);
  EXPECT_TRUE(marker.bold);
}

}  // namespace
}  // namespace qlx::ui
