/*
 * Computes the device list's bounds and column widths from the screen sizes alone, with fixed
 * ratios, so the same sizes always give the same geometry.
 */
#include "ui/layout/device_list_layout.h"

#include <algorithm>

#include "text/nearest.h"

namespace qlx::ui {

using text::Nearest;

DeviceListLayout DeviceListLayoutFor(const ScreenSizes& sizes) {
  DeviceListLayout layout;
  const int width = Nearest(sizes.NarrowWidth / 1.0374);
  const int height = Nearest(sizes.TallHeight / 1.9138);
  layout.bounds = {Nearest((sizes.NarrowWidth - width) / 2.0), Nearest(height / 1.4262), width, height};
  layout.columnWidths = {kIconColumnWidth, Nearest(width / 2.3955), Nearest(width / 2.0316)};
  return layout;
}

// For example, an overlay font of 14 points gives 13, and one of 20 gives min(19, 12) = 12.
int DeviceListFontPoints(int overlayFontPoints) {
  return std::min(overlayFontPoints - 1, kDeviceListMaxFontPoints);
}

int OverlayLeftOnList(const Rect& list, int overlayWidth) {
  return list.left + Nearest((list.width - overlayWidth) / 2.0);
}

}  // namespace qlx::ui
