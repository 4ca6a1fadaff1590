/*
 * Chooses the main window's vertical arrangement, with the device list shown or hidden, from the
 * screen sizes and the window's current state, and moves the window by TopShift in the matching
 * direction.
 */
#include "ui/layout/list_mode_layout.h"

#include "text/nearest.h"

namespace qlx::ui {

using text::Nearest;

namespace {
// Moving up by TopShift can take a window that stood near the top edge off the screen.
constexpr int kTopWhenMovedOffScreen = 48;
}  // namespace

ListModeLayout ListModeLayoutFor(const ScreenSizes& sizes, bool showDeviceList, const ListModeInput& input) {
  ListModeLayout layout;
  if (showDeviceList) {
    const int h = sizes.TallHeight;
    layout.clientHeight = h;
    layout.deviceListVisible = true;
    layout.btnsetTop = Nearest(h / 1.0918);
    layout.btn3Top = Nearest(h / 1.099);
    layout.lbl3Top = Nearest(h / 1.0954);
    layout.lbl5Top = Nearest(h / 1.0812);
    layout.windowTop = input.windowTop - sizes.TopShift;
    // A top below zero is replaced by 48, however far below zero it fell.
    if (layout.windowTop < 0) layout.windowTop = kTopWhenMovedOffScreen;
    layout.hideLoadingOverlay = true;
  } else {
    // The panel counts as open only when the client width equals WideWidth exactly.
    const bool panelOpen = input.clientWidth == sizes.WideWidth;
    const int h = panelOpen ? sizes.PanelHeight : sizes.ShortHeight;
    layout.clientHeight = h;
    layout.deviceListVisible = false;
    layout.btnsetTop = Nearest(h / (panelOpen ? 1.1414 : 1.2593));
    // The status row stays at the short height's places also while the panel makes the window taller.
    layout.btn3Top = Nearest(sizes.ShortHeight / 1.283);
    layout.lbl3Top = Nearest(sizes.ShortHeight / 1.271);
    layout.lbl5Top = Nearest(sizes.ShortHeight / 1.2252);
    layout.windowTop = input.windowTop + sizes.TopShift;
    layout.hideLoadingOverlay = panelOpen;
    layout.hideEmptyOverlay = true;
  }
  layout.lbl4Top = layout.lbl3Top;
  layout.deviceList = DeviceListLayoutFor(sizes);
  layout.lbl5Left = input.refreshButtonLeft + Nearest((input.refreshButtonWidth - input.networkLabelWidth) / 2.0);
  return layout;
}

// Undoes the TopShift move of ListModeLayoutFor. For example, with the list unticked but stored as
// shown, the window was moved down, so shift 40 takes a top of 200 back to 160; when ticked and
// stored agree, the top is unchanged.
int WindowTopAfterUnappliedListChange(int windowTop, bool listOptionTicked, bool listOptionStored,
                                      int topShift) {
  if (!listOptionTicked && listOptionStored) return windowTop - topShift;
  if (listOptionTicked && !listOptionStored) return windowTop + topShift;
  return windowTop;
}

}  // namespace qlx::ui
