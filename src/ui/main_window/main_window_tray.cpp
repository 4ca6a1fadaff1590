// The notification-area icon: balloons, restoring the window, minimizing and exiting, the answer to
// a second start of the program, and the single click that opens the connections pop-up.
#include <functional>

#include "devices/device_monitor.h"
#include "ui/program/program.h"
#include "ui/popup/tform9.h"
#include "ui/sleep/tform6.h"
#include "ui/main_window/tform1.h"
#include "texts/shown_texts.h"

namespace qlx::ui {

void TForm1::ShowBalloon(const std::string& title, const std::string& text, int iconKind, int timeoutSeconds,
                         BalloonClick click) {
  // The click goes to the icon with its balloon, so no later balloon can inherit it.
  std::function<void()> onClick;
  // The network centre opens as it does from the side panel's link.
  if (click == BalloonClick::OpensNetworkCenter) onClick = [this] { lbl1Click(); };
  // The icon cuts the title and the text to what the shell takes; a refused balloon is not reported.
  cltrycn1.ShowBalloon(title, text, iconKind, timeoutSeconds, std::move(onClick));
}

void TForm1::cltrycn1DblClick() {
  if (Visible() || startup_.Hold(StartupRequest::Restore)) return;
  UpdateCon();
  txt1.Hide();
  lv1.ClearRows();
  if (hiddenInTray_) {
    // The first scan after the window comes back announces nothing.
    app_.Devices().ForgetPreviousCount();
    cltrycn1.ShowTaskbarButton();
    hiddenInTray_ = false;
    tmr1.SetEnabled(AutoUpdateOptionOn());
  } else if (minimizedToTray_) {
    minimizedToTray_ = false;
  } else if (btnchk.Down()) {
    // Sleep mode hid the window: bringing it back ends sleep mode and its countdown.
    btnchk.SetDown(false);
    if (app_.HasForm6() && app_.Form6().Visible()) {
      app_.Form6().tmr1.SetEnabled(false);
      app_.Form6().Close();
    }
    cltrycn1.SetVisible(true);
  }
  // Minimizing and sleep mode took the taskbar button away with the window; it comes back with it.
  cltrycn1.ShowTaskbarButton();
  cltrycn1.ShowMainForm();
  const bool running = IsRunning();
  if (lv1.RowCount() > 0 && txt2.Visible() && running) {
    txt2.Hide();
  } else if (lv1.RowCount() == 0 && !txt2.Visible() && running) {
    txt2.Show();
  }
  Show1.SetEnabled(false);
}

void TForm1::Show1Click() { cltrycn1DblClick(); }

void TForm1::cltrycn1MinimizeToTray() {
  if (btnchk.Down()) return;
  // The monitor keeps running while minimized; it only skips the status query.
  minimizedToTray_ = true;
  Show1.SetEnabled(true);
}

void TForm1::Exit1Click() {
  if (startup_.Hold(StartupRequest::Exit)) return;
  exitRequested_ = true;
  Close();
}

void TForm1::btnRun2Click() {
  if (startup_.Hold(StartupRequest::HandOver)) return;
  if (minimizedToTray_ || hiddenInTray_ || btnchk.Down()) {
    cltrycn1DblClick();
  } else {
    BringToFront();
  }
}

void TForm1::cltrycn1Click() {
  if (!app_.HasForm9()) return;
  TForm9& popup = app_.Form9();
  // The click that closed the pop-up (by taking its focus) only clears the guard.
  if (popup.Visible() || popup.ReopenGuarded() || !lv1.Visible()) {
    popup.DisarmReopenGuard();
    return;
  }
  popup.SetVisible(true);
  // Showing the pop-up must not bring back the taskbar button of a hidden window.
  if (!Visible()) cltrycn1.HideTaskbarButton();
  popup.ArmReopenGuard();
}

void TForm1::cltrycn1MouseDown(int x, int y) {
  trayClick_ = {x, y};
}

}  // namespace qlx::ui
