/*
 * Centres a window on the desktop, a dialog on its owner window, or a label in a window, by
 * halving sizes or differences and rounding with Nearest.
 */
#include "ui/layout/placement.h"

#include "text/nearest.h"

namespace qlx::ui {

using text::Nearest;

Point CentredOnDesktop(const Rect& desktop, Size window) {
  return {desktop.left + Nearest((desktop.width - window.width) / 2.0),
          desktop.top + Nearest((desktop.height - window.height) / 2.0)};
}

Point CentredOnWindow(const Rect& owner, Size dialog) {
  // Each half is rounded on its own, so with odd sizes the result can be a pixel away from
  // rounding the halved difference once, as CentredOnDesktop does.
  return {owner.left + Nearest(owner.width / 2.0) - Nearest(dialog.width / 2.0),
          owner.top + Nearest(owner.height / 2.0) - Nearest(dialog.height / 2.0)};
}

int DownloadTitleLeft(int windowWidth, int labelWidth) {
  return Nearest(windowWidth / 2.0 - labelWidth / 2.0);
}

}  // namespace qlx::ui
