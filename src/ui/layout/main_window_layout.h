#pragma once
// The main window's controls (all but the device list) placed from the screen sizes. The window
// code applies it in two passes, because some sizes depend on fonts the layout chooses:
//   1. fonts = MainWindowFontsFor(sizes); set those fonts on txt1, txt2, grp1, cbbAdapter, lbl5 (and
//      the side panel's on lblSharing, the adapter list's on cbbSharing);
//   2. read back the auto-sized controls into MainWindowMeasures;
//   3. layout = MainWindowLayoutFor(sizes, measures); apply each BoundsUpdate to its control.
#include "ui/layout/geometry.h"
#include "ui/layout/screen_sizes.h"
#include "widgets/font.h"

namespace qlx::ui {

// Designed values the layout starts from.
inline constexpr Size kAccessPointClipSize = {130, 105};  // ani1, sized by the frames of Data\L.avi
inline constexpr Size kInternetClipSize = {101, 105};     // ani2, sized by the frames of Data\R.avi
inline constexpr int kMainWindowFontPixels = 15;          // Segoe UI; lbl3 and the list use it too
inline constexpr int kStartButtonFontPixels = 13;         // btn4, Segoe UI
inline constexpr int kRefreshButtonFontPixels = 11;       // btn3, Tahoma
inline constexpr int kActivationButtonLeft = -100;        // btnRun2 sits outside the visible area
inline constexpr Point kNetworkCentreLinkPlace = {9, 11};  // lbl1 inside grp1

struct MainWindowFonts {
  int overlayPoints = 0;       // txt1 and txt2
  int sidePanelPoints = 0;     // grp1
  int adapterListPoints = 0;   // cbbAdapter
  int networkLabelPoints = 0;  // lbl5
  friend constexpr bool operator==(const MainWindowFonts&, const MainWindowFonts&) = default;
};

// Font sizes in points, as the design computes them (widgets::Font::SetSizePoints applies one).
// windowFontPoints: the window's font; statusFontPoints: lbl3's font (the window's by design).
MainWindowFonts MainWindowFontsFor(const ScreenSizes& sizes,
                                   int windowFontPoints = widgets::PixelsToPoints(kMainWindowFontPixels),
                                   int statusFontPoints = widgets::PixelsToPoints(kMainWindowFontPixels));

// Sizes the window reads back after it has set the fonts above.
struct MainWindowMeasures {
  Size accessPointClip = kAccessPointClipSize;  // ani1 as its clip sized it
  Size internetClip = kInternetClipSize;        // ani2
  Size emptyOverlay;                            // txt1, auto-sized in the overlay font
  Size loadingOverlay;                          // txt2
  int networkLabelWidth = 0;                    // lbl5 in its font
  int adapterListHeight = 0;                    // cbbAdapter in its font
  Size sharingLabel;                            // lblSharing, auto-sized in the side panel's font
};

struct MainWindowLayout {
  int clientWidth = 0;
  BoundsUpdate ani1, ani2;
  BoundsUpdate btn4;
  BoundsUpdate btnShow, btnHide, btnchk;
  BoundsUpdate txt1, txt2;
  // The side panel; the controls after it are its children, placed in its client area.
  BoundsUpdate grp1, btnRestart, lbl1, lbl2, lbl9, cbbAdapter;
  // The bottom row; its tops come from the list or compact arrangement.
  BoundsUpdate btn3, lbl5, lbl3, btnset, lbl4;
  // The sharing choice: one row below the side panel's frame, within the window's height with the
  // list hidden.
  BoundsUpdate lblSharing, cbbSharing;
};

MainWindowLayout MainWindowLayoutFor(const ScreenSizes& sizes, const MainWindowMeasures& measures);

// The sharing list's left and width after its label (at labelLeft, labelWidth wide), ending at
// listRight; the language sweep places it again when the label's width changes.
BoundsUpdate SharingListAfterLabel(int labelLeft, int labelWidth, int listRight);

}  // namespace qlx::ui
