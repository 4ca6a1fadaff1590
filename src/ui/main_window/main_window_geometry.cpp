// The main window's geometry from the desktop size: the controls, the device list, the list and
// compact arrangements, and the animated side panel.
#include "ui/program/program.h"
#include "platform/clock.h"
#include "ui/settings_dialog/tform3.h"
#include "ui/layout/device_list_layout.h"
#include "ui/layout/list_mode_layout.h"
#include "ui/layout/main_window_layout.h"
#include "ui/layout/side_panel_animation.h"
#include "ui/main_window/glyph_choice.h"
#include "ui/resources/resource_ids.h"
#include "ui/main_window/tform1.h"
#include "widgets/backend.h"

namespace qlx::ui {

namespace {

// Applies the layout helpers' results to the main window's controls. CurrentSizeForm1 first sets
// the fonts, then measures the controls in those fonts and places each one from the layout, so the
// font step must come first. ApplyListLayout sets the height and the rows for the chosen
// arrangement, and lvRes fits the device list. The show and hide handlers switch the monitor timer
// off while AnimatePanel resizes the client area step by step, with this many milliseconds between
// steps.
constexpr int kPanelAnimationDelayMs = 20;

void Place(widgets::Control& control, const BoundsUpdate& update) {
  control.SetBounds(update.ApplyTo(control.Bounds()));
}

widgets::Size SizeOf(const widgets::Control& control) { return {control.Width(), control.Height()}; }

// Runs the phases that start where the window stands; btnset rides along in the bottom-right corner.
void AnimatePanel(TForm1& form, Program& app, const std::vector<PanelPhase>& phases, int delayMs) {
  // Each phase is checked against the client size as the earlier phases left it. A phase that does
  // not start at the current size is skipped, so the phases chain from wherever the window stands.
  for (const PanelPhase& phase : phases) {
    if (!phase.StartsAt(form.ClientSize())) continue;
    for (const PanelStep& step : StepsOf(phase, form.ClientSize())) {
      form.SetClientSize(step.client);
      // btnset moves by each step's shift, so it stays in the bottom-right corner while the client
      // area grows or shrinks.
      form.btnset.SetBounds({form.btnset.Left() + step.settingsButtonShift.x,
                             form.btnset.Top() + step.settingsButtonShift.y, form.btnset.Width(),
                             form.btnset.Height()});
      // Pumping messages before the pause lets the window repaint at each step, so the animation
      // is visible.
      app.Services().ui.ProcessMessages();
      app.Services().clock.SleepMs(static_cast<std::uint32_t>(delayMs));
    }
  }
}

}  // namespace

void TForm1::CurrentSizeForm1() {
  // First the fonts the layout picks, then the sizes_ the controls took in them.
  const MainWindowFonts fonts =
      MainWindowFontsFor(sizes_, GetFont().SizePoints(), lbl3.GetFont().SizePoints());
  txt1.SetFontSizePoints(fonts.overlayPoints);
  txt2.SetFontSizePoints(fonts.overlayPoints);
  grp1.SetFontSizePoints(fonts.sidePanelPoints);
  cbbAdapter.SetFontSizePoints(fonts.adapterListPoints);
  lblSharing.SetFontSizePoints(fonts.sidePanelPoints);
  lblEngine.SetFontSizePoints(fonts.sidePanelPoints);
  cbbSharing.SetFontSizePoints(fonts.adapterListPoints);
  lbl5.SetFontSizePoints(fonts.networkLabelPoints);

  // The layout is computed from these sizes, so they must be read after the fonts above are set.
  MainWindowMeasures measures;
  measures.accessPointClip = SizeOf(ani1);
  measures.internetClip = SizeOf(ani2);
  measures.emptyOverlay = SizeOf(txt1);
  measures.loadingOverlay = SizeOf(txt2);
  measures.networkLabelWidth = lbl5.Width();
  measures.adapterListHeight = cbbAdapter.Height();
  measures.sharingLabel = SizeOf(lblSharing);
  const MainWindowLayout layout = MainWindowLayoutFor(sizes_, measures);

  SetClientWidth(layout.clientWidth);
  Place(ani1, layout.ani1);
  Place(ani2, layout.ani2);
  Place(btn4, layout.btn4);
  Place(btnShow, layout.btnShow);
  Place(btnHide, layout.btnHide);
  Place(btnchk, layout.btnchk);
  Place(txt1, layout.txt1);
  Place(txt2, layout.txt2);
  Place(grp1, layout.grp1);
  PlaceEngineLine();
  Place(btnRestart, layout.btnRestart);
  Place(lbl1, layout.lbl1);
  Place(lbl2, layout.lbl2);
  Place(lbl9, layout.lbl9);
  Place(cbbAdapter, layout.cbbAdapter);
  Place(lblSharing, layout.lblSharing);
  Place(cbbSharing, layout.cbbSharing);
  Place(btn3, layout.btn3);
  Place(lbl5, layout.lbl5);
  Place(lbl3, layout.lbl3);
  Place(btnset, layout.btnset);
  Place(lbl4, layout.lbl4);

  // The glyphs come in a few sizes_; the buttons now have theirs.
  btnShow.SetGlyph(GlyphFor(QLX_RES_GLYPH_SHOW, SizeOf(btnShow)));
  btnHide.SetGlyph(GlyphFor(QLX_RES_GLYPH_HIDE, SizeOf(btnHide)));
  btnchk.SetGlyph(GlyphFor(QLX_RES_GLYPH_SLEEP, SizeOf(btnchk)));
  btnset.SetGlyph(GlyphFor(QLX_RES_GLYPH_SETTINGS, SizeOf(btnset)));
}

void TForm1::lvRes() {
  const DeviceListLayout layout = DeviceListLayoutFor(sizes_);
  lv1.SetBounds(layout.bounds);
  // The loop counts columns as int for the widget call and casts back to size_t to index the
  // vector.
  for (int column = 0; column < static_cast<int>(layout.columnWidths.size()); ++column) {
    lv1.SetFixedColumnWidth(column, layout.columnWidths[static_cast<std::size_t>(column)]);
  }
}

void TForm1::ApplyListLayout(bool showDeviceList) {
  ListModeInput input;
  input.clientWidth = ClientWidth();
  input.windowTop = Top();
  input.refreshButtonLeft = btn3.Left();
  input.refreshButtonWidth = btn3.Width();
  input.networkLabelWidth = lbl5.Width();
  const ListModeLayout layout = ListModeLayoutFor(sizes_, showDeviceList, input);

  // The overlays are only ever hidden here; the layout never asks to show them.
  if (layout.hideLoadingOverlay) txt2.Hide();
  if (layout.hideEmptyOverlay) txt1.Hide();
  SetClientHeight(layout.clientHeight);
  lv1.SetVisible(layout.deviceListVisible);
  btnset.SetTop(layout.btnsetTop);
  btn3.SetTop(layout.btn3Top);
  lbl3.SetTop(layout.lbl3Top);
  lbl4.SetTop(layout.lbl4Top);
  lbl5.SetTop(layout.lbl5Top);
  // Only the window's top changes; the left edge and the outer size stay as they are.
  SetBounds({Left(), layout.windowTop, Width(), Height()});
  // The settings dialog switches the arrangement while it is open; it keeps the input.
  if (app_.HasForm3() && app_.Form3().Visible()) app_.Form3().BringToFront();
  // The device list is refitted after the client height changes, so it takes the new bounds.
  lvRes();
  lbl5.SetLeft(layout.lbl5Left);
}

void TForm1::PlusWinShow(int delayMs) {
  AnimatePanel(*this, app_, OpenPanelPhases(sizes_, DeviceListOptionOn()), delayMs);
}

void TForm1::PlusWinHide(int delayMs) {
  AnimatePanel(*this, app_, ClosePanelPhases(sizes_, DeviceListOptionOn()), delayMs);
}

void TForm1::btnShowClick() {
  // No monitor tick may run between two animation steps, and the button cannot start the
  // animation again from inside it.
  tmr1.SetEnabled(false);
  // Both buttons stay hidden during the animation. btnset still shifts while hidden and is shown
  // again at its final place.
  btnShow.Hide();
  btnset.Hide();
  // The overlays are hidden only when the device list option is off.
  if (!DeviceListOptionOn()) {
    txt1.Hide();
    txt2.Hide();
  }
  PlusWinShow(kPanelAnimationDelayMs);
  btnset.Show();
  btnHide.Show();
  // Unlike closing, the panel's contents appear only after the window has grown.
  grp1.Show();
  grp1.Repaint();
  RefreshSharingChoices();
  lblSharing.Show();
  cbbSharing.Show();
  // Restart can be pressed only while the panel is open; btnHideClick disables it again.
  btnRestart.SetEnabled(true);
  // The monitor resumes only when Auto-update is on; otherwise it stays off after the animation.
  tmr1.SetEnabled(AutoUpdateOptionOn());
}

void TForm1::btnHideClick() {
  tmr1.SetEnabled(false);
  btnHide.Hide();
  btnset.Hide();
  // The panel's contents are hidden before the window shrinks, the reverse of the order used when
  // opening.
  grp1.Hide();
  lblSharing.Hide();
  cbbSharing.Hide();
  PlusWinHide(kPanelAnimationDelayMs);
  btnShow.Show();
  btnset.Show();
  btnRestart.SetEnabled(false);
  tmr1.SetEnabled(AutoUpdateOptionOn());
}

void TForm1::FixTopShift() { sizes_.TopShift = TopShiftFor(sizes_.DesktopHeight); }

}  // namespace qlx::ui
