// The connection monitor: the main window's periodic poll of the access point and its devices, and the
// settings button, which pauses it while the settings dialog is open.
#include <optional>
#include <string>
#include <string_view>

#include "ui/program/program.h"
#include "devices/device_monitor.h"
#include "ui/main_window/device_list_rows.h"
#include "platform/sound_player.h"
#include "ui/popup/popup_link.h"
#include "ui/settings_dialog/tform3.h"
#include "ui/main_window/main_window_sleep.h"
#include "ui/main_window/tform1.h"
#include "texts/neutral_texts.h"
#include "texts/shown_texts.h"
#include "ui/window_design/apply_design.h"
#include "widgets/tray_icon.h"

namespace qlx::ui {
namespace {

constexpr int kNewDeviceBalloonSeconds = 50;

// Refreshes the status and the device list, then tells the user about a device that joined (balloon)
// or a count that changed while the window sits in the tray (sound).
void NormalPoll(TForm1& form) {
  Program& app = form.Owner();
  form.cltrycn1.SetHint(kProductName);
  // Minimized to the tray nobody reads the status row; the list below still follows the network.
  if (!form.MinimizedToTray()) form.UpdateCon();
  // Hidden while "Show connected devices" is off. Disabled while the access point was found not
  // running; found running again (started outside the program, or an answer after a hung or garbled
  // one), the pass brings the list back into use.
  if (!form.lv1.Visible() || (!form.lv1.Enabled() && !form.IsRunning())) return;

  devices::DeviceMonitor& monitor = app.Devices();
  if (form.lv1.SelectedCount() == 1) monitor.Select(ReadDeviceRow(form.lv1, form.lv1.SelectedIndex()).DisplayName);
  form.txt2.Hide();
  form.ConDev();

  const devices::CountChange change = monitor.TakeCountChange(PopupShown(app), app.Form3().chk6.Checked(),
                                                              form.MinimizedToTray(), form.CurrentLanguage());
  if (change.newDeviceTitle) {
    // The hosted network lists the newest client last, so the pass's last name is the newcomer's.
    form.ShowBalloon(*change.newDeviceTitle, std::string(shown::kTitleOnlyBalloonText), widgets::balloon_icon::Info,
                     kNewDeviceBalloonSeconds);
  }
  if (change.sound) app.Services().sounds.PlayAlias(*change.sound);
}

}  // namespace

void TForm1::tmr1Timer() {
  if (btnchk.Down()) {
    RunSleepPoll(app_);
  } else {
    NormalPoll(*this);
  }
  if (stopMonitorAfterTick_) {
    tmr1.SetEnabled(false);
    stopMonitorAfterTick_ = false;
  }
  monitorRanOnce_ = true;
}

void TForm1::img1Click() {
  // The dialog reads the status the monitor found, so a program that has not polled yet polls now.
  if (!monitorRanOnce_) RunMonitorTickNow();
  tmr1.SetEnabled(false);
  TForm3& dialog = app_.Form3();
  CentreOnDesktop(dialog);
  btnset.SetDown(true);
  // Closing the dialog switches the monitor back on when "Auto-update" is on.
  dialog.ShowModal();
  btnset.SetDown(false);
}

}  // namespace qlx::ui
