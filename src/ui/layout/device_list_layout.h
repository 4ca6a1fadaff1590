#pragma once
// The main window's device list: its place and its three fixed-width columns, all derived from the
// screen sizes, so repeated calls (on every resize) give the same geometry.
#include <array>

#include "ui/layout/geometry.h"
#include "ui/layout/screen_sizes.h"

namespace qlx::ui {

inline constexpr int kIconColumnWidth = 25;
// The list's font follows the overlay font but stays readable in a narrow column.
inline constexpr int kDeviceListMaxFontPoints = 12;

struct DeviceListLayout {
  Rect bounds;
  // Column 0 (icon), 1 (address), 2 (name). Each column's minimum and maximum width equal its width,
  // so the user cannot drag a column wider or narrower.
  std::array<int, 3> columnWidths{};
  friend constexpr bool operator==(const DeviceListLayout&, const DeviceListLayout&) = default;
};

DeviceListLayout DeviceListLayoutFor(const ScreenSizes& sizes);

// The list's font size when the window is shown: one point below the overlay font, at most 12.
int DeviceListFontPoints(int overlayFontPoints);

// Left of an overlay text centred horizontally on the list.
int OverlayLeftOnList(const Rect& list, int overlayWidth);

}  // namespace qlx::ui
