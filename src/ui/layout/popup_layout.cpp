/*
 * Lays out the connections pop-up from plain numbers, with no window calls. Each device row gets a
 * picture and two stacked labels on a fixed 35-pixel pitch. The refresh button moves left once the
 * rows need a scroll bar. The pop-up's corner depends on the taskbar's shape, the screen and where
 * the tray icon was pressed, and all of these come in through PopupPlacementInput.
 */
#include "ui/layout/popup_layout.h"

#include "text/nearest.h"

namespace qlx::ui {

using text::Nearest;

PopupRowLayout PopupRowLayoutFor(int index, Size picture, int frameWidth) {
  PopupRowLayout row;
  // Each picture sits 5 pixels above its row's pitch line, so row 0 has its top at 30 and row 2 at
  // 100.
  row.picture = {kPopupRowPictureLeft, kPopupRowPitch * (index + 1) - 5, picture.width, picture.height};
  const int textWidth = frameWidth - kPopupRowTextLeft;
  // A 32-pixel picture gives 32 / 2.1333 ≈ 15.0, so both labels are 15 high, with the address
  // starting right at the name's bottom.
  const int textHeight = Nearest(picture.height / 2.1333);
  row.name = {kPopupRowTextLeft, row.picture.top + 1, textWidth, textHeight};
  row.address = {kPopupRowTextLeft, row.name.Bottom(), textWidth, textHeight};
  return row;
}

int PopupRefreshButtonLeftFor(int clientWidth) { return Nearest(clientWidth / 1.1282); }

int PopupRefreshButtonLeftWithRows(int refreshButtonLeft, int rowCount, int scrollBarWidth) {
  // Five rows and a 17-pixel scroll bar move a left of 195 to 178. Four rows or fewer keep it
  // unchanged.
  return rowCount > kPopupRowsWithoutScrollBar ? refreshButtonLeft - scrollBarWidth : refreshButtonLeft;
}

Point PopupPositionFor(const PopupPlacementInput& input) {
  const int w = input.popup.width;
  const int h = input.popup.height;
  const int sw = input.screen.width;
  const int sh = input.screen.height;
  const int x = input.press.x;
  const int y = input.press.y;
  if (!input.taskbar) return {sw - w - kPopupGapToTaskbar, sh - h - kPopupGapToTaskbar};

  const Rect& taskbar = *input.taskbar;
  const int tw = taskbar.width;
  const int th = taskbar.height;
  Point place;
  // A taskbar wider than it is high lies along the top or the bottom. Otherwise it stands on the
  // left or right side, and the press's x picks which side.
  if (tw > th) {
    if (y < sh / 2) {
      // Taskbar at the top.
      place.y = th > y ? th + kPopupGapToTaskbar : y + 20;
    } else if (y > taskbar.top) {
      // Pressed on a bottom taskbar.
      place.y = sh - h - th - kPopupGapToTaskbar;
    } else {
      // Pressed above it, in the notification area's overflow window.
      place.y = y - h - 20;
    }
    place.x = x - w / 2;
    // Pulled back from the right edge only; near the left edge it may start off the screen.
    if (place.x + w > sw) place.x = sw - w - kPopupGapToTaskbar;
  } else {
    place.y = input.workAreaBottom - h - kPopupGapToTaskbar;
    // A press on the left half puts the pop-up just right of a left taskbar. Otherwise it goes
    // just left of a right taskbar.
    place.x = x < sw / 2 ? tw + kPopupGapToTaskbar : sw - w - tw - kPopupGapToTaskbar;
  }
  return place;
}

}  // namespace qlx::ui
