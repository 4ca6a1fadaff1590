// The device list drawn from a discovery pass of the device monitor: rebuilt on every pass, the row the
// user selected found again, the pop-up told to follow.
#include "devices/device_monitor.h"
#include "ui/main_window/device_list_rows.h"
#include "ui/main_window/list_colors.h"
#include "ui/main_window/tform1.h"
#include "ui/popup/popup_link.h"
#include "ui/program/program.h"
#include "texts/shown_texts.h"
#include "widgets/tray_icon.h"

namespace qlx::ui {
namespace {

constexpr int kAdapterWarningSeconds = 50;

// Selects again the row the user had selected before the rebuild, found by its shown name.
void SelectRememberedRow(TForm1& form, const std::string& key) {
  if (key.empty()) return;
  for (int index = 0; index < form.lv1.RowCount(); ++index) {
    if (ReadDeviceRow(form.lv1, index).DisplayName == key) {
      form.lv1.SetFocusedRow(index);
      form.lv1.SetSelected(index, true);
      return;
    }
  }
}

}  // namespace

void TForm1::ConDev() {
  if (!IsRunning() || !IsConfigured()) {
    // The list of a stopped or not yet configured access point: empty, greyed and out of use.
    if (lv1.RowCount() > 0) {
      lv1.ClearRows();
      ClearPopupRows(app_);
    }
    ShowListInUse(false);
    txt1.Hide();
    txt2.Hide();
  } else {
    ShowListInUse(true);
    devices::DeviceMonitor& monitor = app_.Devices();
    devices::PassOptions options;
    // Minimized to the tray nobody looks at the addresses, so the ARP table is skipped unless the
    // pop-up shows them.
    options.scanAddresses = !minimizedToTray_ || PopupShown(app_);
    options.checkAddresses = !minimizedToTray_;
    options.internet = Network().HasInternet();
    options.language = language_;
    const devices::DevicePass pass = monitor.Pass(Settings(), options);
    if (pass.answered) {
      lv1.ClearRows();
      if (pass.rows.empty()) {
        if (DeviceListOptionOn()) txt1.Show();
      } else {
        txt1.Hide();
        for (const devices::DeviceRow& row : pass.rows) lv1.AddRow(ToListRow(row));
        SelectRememberedRow(*this, monitor.SelectedKey());
      }
    }
    if (pass.warnAdapterSettings) {
      ShowBalloon(std::string(shown::devices::kAdapterSettingsTitle.Pick(language_)),
                  std::string(shown::devices::kAdapterSettingsText.Pick(language_)), widgets::balloon_icon::Error,
                  kAdapterWarningSeconds, BalloonClick::OpensNetworkCenter);
    }
  }
  // The pop-up must not keep showing devices that have left.
  if (!hiddenInTray_ && !btnchk.Down()) RefreshPopupAfterPass(app_);
}

}  // namespace qlx::ui
