#pragma once
// The connections pop-up: one row per device in its list frame, the refresh button's place, and
// where the pop-up opens next to the taskbar.
#include <optional>

#include "ui/layout/geometry.h"

namespace qlx::ui {

inline constexpr Size kPopupClientSize = {220, 221};
inline constexpr int kPopupRowPitch = 35;
inline constexpr int kPopupRowPictureLeft = 13;
inline constexpr int kPopupRowTextLeft = 52;
// Rows beyond this many no longer fit into the list frame, and its vertical scroll bar comes on.
inline constexpr int kPopupRowsWithoutScrollBar = 4;
inline constexpr int kPopupGapToTaskbar = 8;

struct PopupRowLayout {
  Rect picture;
  Rect name;     // bold
  Rect address;  // below the name
};

// Row `index` (from 0) for a picture of the given size in a frame of the given width. The labels
// take their height from the picture (15 for a 32-pixel icon).
PopupRowLayout PopupRowLayoutFor(int index, Size picture, int frameWidth);

// The refresh button's left with no scroll bar: Nearest(client width / 1.1282), 195 as designed.
int PopupRefreshButtonLeftFor(int clientWidth);

// Moves left by the scroll bar's width once the rows need a scroll bar.
int PopupRefreshButtonLeftWithRows(int refreshButtonLeft, int rowCount, int scrollBarWidth);

// Where the pop-up tells the system to place it.
struct PopupPlacementInput {
  std::optional<Rect> taskbar;  // the taskbar window's rectangle, when one was found
  Size popup;                   // the pop-up's outer size
  Size screen;                  // the primary screen
  int workAreaBottom = 0;       // the bottom of the screen less the taskbar
  Point press;                  // where the mouse was pressed on the tray icon
};

// Next to the taskbar, near the press: above a bottom taskbar, below a top one, beside a left or
// right one, always 8 pixels away from it. Without a taskbar the pop-up goes into the screen's
// bottom-right corner, 8 pixels from both edges.
Point PopupPositionFor(const PopupPlacementInput& input);

}  // namespace qlx::ui
