/*
 * Keeps a fixed table of design data for each window: its client size, its base font, how it is
 * placed, and the place, size and font of the controls whose values the design fixes. Controls are
 * found by window and name, and each names its parent as a string (the window itself, a container
 * control, or a page such as "pgc1:0"). Entries give only the values they set; what they leave out
 * keeps the control's current value or the parent's font. Lookups are linear scans over these
 * arrays, which live for the whole program, so the returned span and pointers stay valid.
 */
#include "ui/layout/designed_windows.h"

#include <array>
#include <stdexcept>
#include <string>

#include "ui/layout/main_window_layout.h"
#include "ui/layout/popup_layout.h"

namespace qlx::ui {
namespace {

// At sets only the place and Sized only the size, so the other two values are kept when
// BoundsUpdate::ApplyTo meets a std::nullopt; Box sets all four.
constexpr BoundsUpdate At(int left, int top) { return {left, top, std::nullopt, std::nullopt}; }
constexpr BoundsUpdate Box(int left, int top, int width, int height) { return {left, top, width, height}; }
constexpr BoundsUpdate Sized(int width, int height) { return {std::nullopt, std::nullopt, width, height}; }

// Groups the three flags so that Px and Pt take them as one optional argument whose default sets
// none of them.
struct Style {
  bool bold = false;
  bool italic = false;
  bool underline = false;
};
// Px gives a size in pixels and Pt a size in points, which DesignFont::PixelHeight converts later;
// an empty face or a size of 0 inherits the parent's.
constexpr DesignFont Px(std::string_view face, int pixels, Style style = {}) {
  return {face, pixels, FontUnit::Pixels, style.bold, style.italic, style.underline};
}
constexpr DesignFont Pt(std::string_view face, int points, Style style = {}) {
  return {face, points, FontUnit::Points, style.bold, style.italic, style.underline};
}
constexpr Style kBold = {true, false, false};
constexpr Style kItalic = {false, true, false};

// The settings dialog's two page controls, pgc1's pages 0 and 1, used as parents below.
constexpr std::string_view kGeneralPage = "pgc1:0";
constexpr std::string_view kAboutPage = "pgc1:1";
constexpr std::string_view kWindow = kWindowItself;

// Entries with empty bounds {} set only a font, because the main window's places and sizes come
// from the layout functions; btnRun2 gets only its left.
constexpr DesignedControl kMainWindow[] = {
    {"ani1", kWindow, Sized(kAccessPointClipSize.width, kAccessPointClipSize.height), std::nullopt},
    {"ani2", kWindow, Sized(kInternetClipSize.width, kInternetClipSize.height), std::nullopt},
    {"btn4", kWindow, {}, Px("Segoe UI", kStartButtonFontPixels)},
    {"lv1", kWindow, {}, Px("Segoe UI", kMainWindowFontPixels)},
    {"txt1", kWindow, {}, Px({}, 0, kItalic)},
    {"txt2", kWindow, {}, Px({}, 0, kItalic)},
    {"btn3", kWindow, {}, Px("Tahoma", kRefreshButtonFontPixels)},
    {"btnRun2", kWindow, {kActivationButtonLeft, std::nullopt, std::nullopt, std::nullopt}, std::nullopt},
    // The side panel is placed by the layout; only its first link keeps a designed place.
    {"grp1", kWindow, {}, std::nullopt},
    {"lbl1", "grp1", At(kNetworkCentreLinkPlace.x, kNetworkCentreLinkPlace.y), std::nullopt},
};

// Every control here sits in the window, in a page of pgc1, or in grp1 on the first page, and each
// parent is listed before its children.
constexpr DesignedControl kSettingsDialog[] = {
    {"pgc1", kWindow, Box(8, 8, 456, 272), std::nullopt},
    {"btn1", kWindow, Box(8, 286, 126, 34), std::nullopt},
    {"btnOK", kWindow, Box(160, 290, 91, 27), std::nullopt},
    {"btnClose", kWindow, Box(264, 290, 91, 27), std::nullopt},
    {"btnApply", kWindow, Box(368, 290, 91, 27), std::nullopt},
    {"grp1", kGeneralPage, Box(11, 11, 278, 147), std::nullopt},
    {"lbl1", "grp1", At(14, 19), std::nullopt},
    {"lbl2", "grp1", At(14, 55), std::nullopt},
    {"lbl3", "grp1", Box(14, 91, 117, 15), std::nullopt},
    // The edits start in the placeholder look.
    {"edt1", "grp1", Box(134, 16, 130, 23), Px("Calibri", 13, kItalic)},
    {"edt2", "grp1", Box(134, 51, 130, 23), Px("Calibri", 13, kItalic)},
    {"edt3", "grp1", Box(134, 87, 130, 23), Px("Calibri", 13, kItalic)},
    {"lbl6", "grp1", Box(267, 16, 6, 21), Px("Calibri", 17, kBold)},
    {"lbl7", "grp1", Box(267, 51, 6, 21), Px("Calibri", 17, kBold)},
    {"lbl8", "grp1", Box(267, 87, 6, 21), Px("Calibri", 17, kBold)},
    {"lbl5", "grp1", Box(151, 73, 100, 13), Px({}, 0, kBold)},
    {"chk1", "grp1", Box(134, 118, 139, 19), std::nullopt},
    {"chk2", kGeneralPage, Box(20, 167, 210, 33), std::nullopt},
    {"chk3", kGeneralPage, Box(20, 208, 212, 19), std::nullopt},
    {"chk4", kGeneralPage, Box(260, 167, 184, 33), std::nullopt},
    {"chk6", kGeneralPage, Box(260, 208, 212, 19), std::nullopt},
    {"chk5", kGeneralPage, Box(300, 11, 145, 17), std::nullopt},
    {"rb1", kGeneralPage, Box(307, 32, 139, 17), std::nullopt},
    {"rb2", kGeneralPage, Box(307, 51, 130, 17), std::nullopt},
    {"lbl20", kGeneralPage, At(300, 76), std::nullopt},
    {"cbb2", kGeneralPage, Box(300, 92, 138, 21), std::nullopt},
    {"lbl4", kGeneralPage, At(300, 119), std::nullopt},
    {"cbb1", kGeneralPage, Box(300, 135, 138, 21), std::nullopt},
    {"lbl10", kAboutPage, At(8, 15), Px({}, 17, kBold)},
    {"lbl21", kAboutPage, Box(19, 220, 166, 16), Px({}, 13, {false, false, true})},
};

constexpr DesignedControl kWelcomeWindow[] = {
    {"lbl1", kWindow, Box(5, 12, 300, 86), Px("Calibri", 16)},
    {"btn1", kWindow, Box(40, 105, 93, 27), std::nullopt},
    {"btn2", kWindow, Box(178, 105, 93, 27), std::nullopt},
};

// The device dialog's fonts are in points; cbb1 leaves its height open so the combo box keeps the
// height its font gives it.
constexpr DesignedControl kDeviceDialog[] = {
    {"lbl1", kWindow, At(28, 22), Pt("Tahoma", 14, kBold)},
    {"edt1", kWindow, Box(102, 20, 169, 30), Pt("Tahoma", 14)},
    {"lbl2", kWindow, At(50, 63), Pt("Tahoma", 11)},
    {"lbl3", kWindow, Box(105, 63, 162, 18), Pt("Tahoma", 11)},
    {"lbl4", kWindow, Box(1, 94, 298, 18), Pt("Tahoma", 11)},
    {"cbb1", kWindow, {15, 130, 164, std::nullopt}, std::nullopt},
    {"btn1", kWindow, Box(194, 127, 90, 28), std::nullopt},
};

constexpr DesignedControl kCountdownWindow[] = {
    // A borderless white band across the top, a little larger than the window so no edge shows.
    {"pnl1", kWindow, Box(-5, -5, 378, 106), std::nullopt},
    {"img1", "pnl1", Box(21, 16, 48, 48), std::nullopt},
    {"lbl1", "pnl1", Box(90, 17, 254, 22), Px("Calibri", 18)},
    {"lbl2", "pnl1", Box(90, 65, 105, 13), Px("Tahoma", 11)},
    {"btnShutdown", kWindow, Box(140, 110, 120, 26), std::nullopt},
    {"btnCancel", kWindow, Box(270, 109, 90, 26), std::nullopt},
};

constexpr DesignedControl kInformationWindow[] = {
    {"lbl1", kWindow, Box(10, 8, 113, 18), Px("Tahoma", 15)},
    {"chk1", kWindow, Box(12, 96, 218, 17), Px("Tahoma", 13)},
    {"btn1", kWindow, Box(84, 119, 75, 25), std::nullopt},
};

constexpr DesignedControl kDownloadWindow[] = {
    {"lbl1", kWindow, Box(46, 20, 203, 24), Px("Tahoma", 20)},
    {"lbl2", kWindow, Box(61, 67, 174, 21), Px("Tahoma", 17, {true, false, true})},
};

constexpr DesignedControl kPopup[] = {
    {"frm", kWindow, Box(0, 0, 220, 180), std::nullopt},
    // A thin separator line, wider than the window so it runs from edge to edge.
    {"img1", kWindow, Box(-1, 180, 256, 3), std::nullopt},
    {"lbl1", kWindow, Box(55, 193, 110, 15), Pt("Segoe UI", 9)},
};

constexpr DesignedControl kPopupFrame[] = {
    {"lbl1", kWindow, At(10, 7), Pt("Segoe UI", 9)},
    {"lbl2", kWindow, Box(26, 42, 169, 17), Pt("Segoe UI", 10)},
    {"lbl3", kWindow, Box(19, 69, 183, 17), Pt("Segoe UI", 10)},
    {"btnRefr", kWindow, Box(195, 3, 22, 24), std::nullopt},
};

// TForm1 has no client size because it is computed at run time, TForm2 lists no controls, TForm5's
// Tahoma at size 0 keeps the parent's size, and TFrame10 sets no font, so it keeps its parent's.
const std::array<DesignedWindow, 10> kWindows = {{
    {WindowName::TForm1, std::nullopt, Px("Segoe UI", kMainWindowFontPixels), WindowPlacement::CentredOnDesktop,
     kMainWindow},
    {WindowName::TForm2, std::nullopt, Px("Segoe UI", 15), WindowPlacement::CentredOnDesktop, {}},
    {WindowName::TForm3, Size{470, 327}, Px("Tahoma", 11), WindowPlacement::CentredOnDesktop, kSettingsDialog},
    {WindowName::TForm4, Size{311, 145}, Px("Tahoma", 11), WindowPlacement::CentredOnDesktop, kWelcomeWindow},
    {WindowName::TForm5, Size{299, 170}, Px("Tahoma", 0), WindowPlacement::CentredOnMainWindow, kDeviceDialog},
    {WindowName::TForm6, Size{368, 145}, Px("Tahoma", 11), WindowPlacement::CentredOnDesktop, kCountdownWindow},
    {WindowName::TForm7, Size{243, 152}, Px("Tahoma", 11), WindowPlacement::CentredOnDesktop,
     kInformationWindow},
    {WindowName::TForm8, Size{296, 108}, Px("Tahoma", 11), WindowPlacement::CentredOnDesktop, kDownloadWindow},
    {WindowName::TForm9, kPopupClientSize, Pt("Tahoma", 8), WindowPlacement::NextToTaskbar, kPopup},
    {WindowName::TFrame10, Size{220, 266}, std::nullopt, WindowPlacement::InsideParent, kPopupFrame},
}};

}  // namespace

// Face and size replace the parent's only when set, but the three style flags always overwrite it;
// for example, Px({}, 0, kItalic) over a bold 15-pixel Segoe UI gives a 15-pixel Segoe UI that is
// italic and no longer bold.
widgets::Font DesignFont::ApplyTo(widgets::Font parent) const {
  if (!face.empty()) parent.face = std::string(face);
  if (size > 0) parent.pixelHeight = PixelHeight();
  parent.bold = bold;
  parent.italic = italic;
  parent.underline = underline;
  return parent;
}

std::span<const DesignedWindow> DesignedWindows() { return kWindows; }

// Returns the first entry for the window and throws std::out_of_range when kWindows has none, so
// callers need not check for a missing design.
const DesignedWindow& DesignedWindowOf(WindowName window) {
  for (const DesignedWindow& designed : kWindows) {
    if (designed.window == window) return designed;
  }
  throw std::out_of_range("no design for this window");
}

// Control names repeat across windows (lbl1 appears in most of them), so the search is limited to
// one window's list; a name that list lacks gives nullptr, while a window without a design throws
// from DesignedWindowOf.
const DesignedControl* FindDesignedControl(WindowName window, std::string_view control) {
  for (const DesignedControl& designed : DesignedWindowOf(window).controls) {
    if (designed.control == control) return &designed;
  }
  return nullptr;
}

}  // namespace qlx::ui
