/*
 * Sizes the warning window's client area for each kind of warning, as fractions of the narrow
 * width and the tall height, and then places the labels. One-line kinds centre the first label
 * vertically. Two-line kinds put the middles of the labels at one third and two thirds of the
 * height. Every kind centres both labels horizontally from the measured sizes passed in, after the
 * switch has fixed the width.
 */
#include "ui/layout/warning_window_layout.h"

#include <algorithm>

#include "text/nearest.h"

namespace qlx::ui {

using text::Nearest;

WarningWindowLayout WarningWindowLayoutFor(const ScreenSizes& sizes, WarningKind kind, Language language,
                                           Size firstLine, Size secondLine) {
  const int w = sizes.NarrowWidth;
  const int t = sizes.TallHeight;
  WarningWindowLayout layout;
  switch (kind) {
    case WarningKind::AlreadyRunning:
      layout.client = {Nearest(w / 1.6324), Nearest(t / 6.5294)};
      layout.lbl1.top = Nearest((layout.client.height - firstLine.height) / 2.0);
      break;
    case WarningKind::NeedsAdministrator:
      // The Russian line is much longer than the English one.
      layout.client = {Nearest(w / (language == Language::English ? 1.4478 : 0.9123)), Nearest(t / 5.8421)};
      layout.lbl1.top = Nearest((layout.client.height - firstLine.height) / 2.0);
      break;
    case WarningKind::AdapterOff:
      // The two lines sit in the middle of the first and of the second third of the height.
      layout.client = {Nearest(w / 0.9), Nearest(t / 4.9701)};
      // For example, a tall height of 497 gives 497 / 4.9701 ≈ 100. With 15-pixel lines, the first
      // top is Nearest(33.3 − 7.5) = 26 and the second is Nearest(66.7 − 7.5) = 59.
      layout.lbl1.top = Nearest(layout.client.height / 3.0 - firstLine.height / 2.0);
      layout.lbl2.top = Nearest(layout.client.height * 2 / 3.0 - secondLine.height / 2.0);
      break;
    case WarningKind::DriverUnsupported:
    case WarningKind::SharingUnavailable:
    case WarningKind::SharingNoRights:
    case WarningKind::SharingConnectionNotFound:
    case WarningKind::SharingHostedAdapterNotFound:
    case WarningKind::SharingFailed:
    case WarningKind::HotspotNoInternetConnection:
    case WarningKind::HotspotLimitedInternet:
    case WarningKind::HotspotWiFiOff:
    case WarningKind::HotspotEntitlementCheckFailed:
    case WarningKind::HotspotEntitlementCheckTimedOut:
    case WarningKind::HotspotOperationInProgress:
    case WarningKind::HotspotDisabledByGroupPolicy:
    case WarningKind::HotspotDisabledByHardware:
    case WarningKind::HotspotDisabledByEdition:
    case WarningKind::HotspotDisabledUnknownCause:
    case WarningKind::HotspotTimedOut:
    case WarningKind::HotspotFailed: {
      // Two lines as for the adapter, the window at least as wide as the longer line with a margin.
      const int margin = Nearest(w / 12.0);
      const int widest = std::max(firstLine.width, secondLine.width);
      layout.client = {std::max(Nearest(w / 0.9), widest + 2 * margin), Nearest(t / 4.9701)};
      layout.lbl1.top = Nearest(layout.client.height / 3.0 - firstLine.height / 2.0);
      layout.lbl2.top = Nearest(layout.client.height * 2 / 3.0 - secondLine.height / 2.0);
      break;
    }
  }
  // This runs for every kind, so the second label of a one-line message is centred from its empty
  // size as well.
  layout.lbl1.left = Nearest((layout.client.width - firstLine.width) / 2.0);
  layout.lbl2.left = Nearest((layout.client.width - secondLine.width) / 2.0);
  return layout;
}

}  // namespace qlx::ui
