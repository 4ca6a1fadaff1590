#include "ui/layout/screen_sizes.h"

#include "text/nearest.h"

namespace qlx::ui {

using text::Nearest;

ScreenSizes ScreenSizesFor(int desktopWidth, int desktopHeight) {
  ScreenSizes sizes;
  sizes.DesktopWidth = desktopWidth;
  sizes.DesktopHeight = desktopHeight;
  sizes.NarrowWidth = Nearest(desktopWidth / 4.1);
  sizes.WideWidth = sizes.NarrowWidth + Nearest(sizes.NarrowWidth / 1.411);
  sizes.TallHeight = Nearest(desktopHeight / 2.3063);
  sizes.PanelHeight = Nearest(desktopHeight / 3.3982);
  sizes.ShortHeight = Nearest(desktopHeight / 5.647);
  sizes.HeightStep = Nearest((sizes.PanelHeight - sizes.ShortHeight) / 3.0);
  sizes.WidthStep = Nearest((sizes.WideWidth - sizes.NarrowWidth) / 4.0);
  return sizes;
}

int TopShiftFor(int desktopHeight) {
  // From the exact quotients, not the rounded heights: the two roundings could add up to a pixel.
  return Nearest((desktopHeight / 2.3063 - desktopHeight / 5.647) / 2);
}

}  // namespace qlx::ui
