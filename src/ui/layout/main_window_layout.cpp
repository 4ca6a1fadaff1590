#include "ui/layout/main_window_layout.h"

#include "text/nearest.h"
#include "ui/layout/device_list_layout.h"

namespace qlx::ui {

using text::Nearest;

namespace {
// The space between the sharing row's label and list, and between the list and the settings button.
constexpr int kSharingGap = 4;
}  // namespace

MainWindowFonts MainWindowFontsFor(const ScreenSizes& sizes, int windowFontPoints, int statusFontPoints) {
  MainWindowFonts fonts;
  fonts.overlayPoints = Nearest(sizes.TallHeight / 30.27);
  fonts.sidePanelPoints = statusFontPoints - 1;
  fonts.adapterListPoints = fonts.sidePanelPoints;
  fonts.networkLabelPoints = windowFontPoints - 2;
  return fonts;
}

MainWindowLayout MainWindowLayoutFor(const ScreenSizes& sizes, const MainWindowMeasures& measures) {
  const int w = sizes.NarrowWidth;
  const int t = sizes.TallHeight;
  MainWindowLayout layout;
  layout.clientWidth = w;

  // The two clips side by side at the top.
  const int ani1Left = Nearest(w / 7.7);
  layout.ani1.left = ani1Left;
  layout.ani1.top = 1;
  layout.ani2.left = ani1Left + measures.accessPointClip.width;
  layout.ani2.top = 1;

  // The start button ends just below the clips, towards the right edge.
  const int btn4Width = Nearest(w / 3.1415);
  const int btn4Height = Nearest(t / 7.9286);
  const int btn4Left = (w - btn4Width) - Nearest(btn4Width / 6.2353);
  const int btn4Top = measures.internetClip.height + 3 - btn4Height;
  layout.btn4 = {btn4Left, btn4Top, btn4Width, btn4Height};

  // The panel buttons share one place in the top right corner, centred in the space above btn4.
  const int showWidth = Nearest(btn4Width / 5.3);
  const int showHeight = Nearest(btn4Top / 1.1818);
  const int showTop = Nearest((btn4Top - showHeight) / 2.0);
  const int showLeft = w - showWidth - showTop;
  layout.btnShow = {showLeft, showTop, showWidth, showHeight};
  layout.btnHide = layout.btnShow;

  const int sleepSide = Nearest(showWidth * 1.5);
  const int sleepInset = Nearest(showWidth / 5.0);
  layout.btnchk = {sleepInset, sleepInset, sleepSide, sleepSide};

  // Overlays: centred on the window (the list is centred too), a little below the list's top.
  const int listTop = DeviceListLayoutFor(sizes).bounds.top;
  const int txt1Top = listTop + Nearest(measures.emptyOverlay.height * 1.9);
  layout.txt1.left = Nearest((w - measures.emptyOverlay.width) / 2.0);
  layout.txt1.top = txt1Top;
  layout.txt2.left = Nearest((w - measures.loadingOverlay.width) / 2.0);
  layout.txt2.top = txt1Top;

  // Side panel right of the narrow client area; its top margin equals the free space right of it.
  const int panelWidth = Nearest(w / 1.4416);
  const int panelHeight = Nearest(t / 1.7619);
  layout.grp1 = {w, (sizes.WideWidth - w) - panelWidth, panelWidth, panelHeight};
  layout.btnRestart.left = Nearest(panelWidth / 1.2287);
  layout.btnRestart.top = Nearest(panelHeight / 1.331);
  layout.btnRestart.height = measures.adapterListHeight + 2;
  // The button ends as far from the panel's right edge as the links start from its left edge.
  layout.btnRestart.width = panelWidth - *layout.btnRestart.left - kNetworkCentreLinkPlace.x;
  layout.lbl2.top = Nearest(panelHeight / 3.15);
  layout.lbl2.width = Nearest(panelWidth / 1.0845);
  // The first link wraps in the same column as the second; without a width of its own it would wrap
  // after every letter.
  layout.lbl1.width = layout.lbl2.width;
  layout.lbl9.top = Nearest(panelHeight / 1.8);
  layout.lbl9.width = Nearest(panelWidth / 1.2905);
  layout.cbbAdapter.top = Nearest(panelHeight / 1.3217);
  layout.cbbAdapter.width = Nearest(panelWidth / 1.3588);

  // Bottom row, left to right: refresh button with its label under it, Internet status, access
  // point status, settings button.
  const int btn3Width = Nearest(btn4Width / 1.6308);
  const int btn3Left = showTop * 2;
  layout.btn3.left = btn3Left;
  layout.btn3.width = btn3Width;
  layout.btn3.height = Nearest(sleepSide / 1.3636);
  layout.lbl5.left = btn3Left + Nearest((btn3Width - measures.networkLabelWidth) / 2.0);
  layout.lbl3.left = 2 * btn3Left + btn3Width;
  layout.btnset.left = Nearest(w / 1.0918);
  layout.lbl4.left = Nearest(w / 1.4478);

  // The sharing row sits in the free band between the panel's frame and the bottom of the window with
  // the list hidden. It ends short of the settings button, which rides in that corner once the panel
  // has widened the window.
  const int panelBottom = *layout.grp1.top + panelHeight;
  const int rowTop = panelBottom + Nearest((sizes.PanelHeight - panelBottom - measures.adapterListHeight) / 2.0);
  const int rowLeft = w + kNetworkCentreLinkPlace.x;
  layout.lblSharing = {rowLeft, rowTop + Nearest((measures.adapterListHeight - measures.sharingLabel.height) / 2.0),
                       std::nullopt, std::nullopt};
  const int settingsLeftWithPanel = *layout.btnset.left + (sizes.WideWidth - w);
  layout.cbbSharing = SharingListAfterLabel(rowLeft, measures.sharingLabel.width, settingsLeftWithPanel - kSharingGap);
  layout.cbbSharing.top = rowTop;
  return layout;
}

BoundsUpdate SharingListAfterLabel(int labelLeft, int labelWidth, int listRight) {
  const int listLeft = labelLeft + labelWidth + kSharingGap;
  return {listLeft, std::nullopt, listRight - listLeft, std::nullopt};
}

}  // namespace qlx::ui
