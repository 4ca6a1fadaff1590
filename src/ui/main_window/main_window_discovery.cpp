// The discovery pass: the hosted network's client list decides which devices exist and in which order,
// the ARP table gives each its address, the settings file its name. The list is rebuilt on every pass.
#include <optional>
#include <string>
#include <string_view>

#include "ui/program/program.h"
#include "devices/address_mismatch.h"
#include "devices/device_row.h"
#include "devices/device_settings.h"
#include "ui/popup/popup_link.h"
#include "devices/count_change.h"
#include "devices/status_image.h"
#include "hostednet/data_directory.h"
#include "hostednet/console_commands.h"
#include "hostednet/readers/arp_output.h"
#include "hostednet/readers/hosted_network_output.h"
#include "text/lines.h"
#include "ui/main_window/list_colors.h"
#include "ui/main_window/tform1.h"
#include "texts/shown_texts.h"
#include "widgets/tray_icon.h"

namespace qlx::ui {
namespace {

constexpr std::string_view kArpCommand = "arp -a";
constexpr int kAdapterWarningSeconds = 50;

// The list of a stopped or not yet configured access point: empty, greyed and out of use.
void ShowListOutOfUse(TForm1& form) {
  if (form.lv1.RowCount() > 0) {
    form.lv1.ClearRows();
    devices::ClearPopupRows(form.Owner());
  }
  form.lv1.SetEnabled(false);
  form.lv1.SetColor(kStoppedListColor);
  form.txt1.Hide();
  form.txt2.Hide();
}

void RefreshHostedNetPrefix(TForm1& form) { form.HostedNetPrefix = form.GetWirelessIPv4Prefix(); }

// Judges the row's address against the hosted subnet, sets its picture and keeps the count of rows
// that fail, with the prefix refreshes and the adapter warning it leads to.
void CheckAddress(TForm1& form, devices::DeviceRow& row, int clientCount) {
  if (hostednet::IsInHostedSubnet(row.Address, form.HostedNetPrefix)) {
    form.AddressMismatchCount = 0;
    row.StatusImage = devices::AddressedImageFor(form.InternetState);
    return;
  }
  row.StatusImage = devices::kNoAddressImage;
  row.Address = shown::devices::kWaitingForAddress.Pick(form.lbl8.Caption());
  switch (devices::CountAddressMismatch(form.AddressMismatchCount, clientCount)) {
    case devices::MismatchAction::RefreshPrefix:
      RefreshHostedNetPrefix(form);
      break;
    case devices::MismatchAction::WarnAdapterSettings:
      form.ShowBalloon(std::string(shown::devices::kAdapterSettingsTitle.Pick(form.lbl8.Caption())),
                       std::string(shown::devices::kAdapterSettingsText.Pick(form.lbl8.Caption())),
                       widgets::balloon_icon::Error, kAdapterWarningSeconds, BalloonClick::OpensNetworkCenter);
      break;
    case devices::MismatchAction::None:
      break;
  }
}

// One row per client line of the status output, in its order.
void AddDeviceRows(TForm1& form, std::string_view status, int clientCount) {
  Program& app = form.Owner();
  // Minimized to the tray nobody looks at the addresses, so the ARP table is skipped unless the
  // pop-up shows them.
  const bool scanAddresses = !form.MinimizedToTray || devices::PopupShown(app);
  const std::string arp = scanAddresses ? hostednet::ScratchContent(app, hostednet::kScratchQlx4) : std::string();
  for (int line = hostednet::kFirstClientLine; line < hostednet::kFirstClientLine + clientCount; ++line) {
    devices::DeviceRow row;
    row.Mac = hostednet::ReadClientMac(text::LineAt(status, line));
    if (scanAddresses) {
      row.Address = hostednet::ArpAddressFor(arp, hostednet::MacToArpForm(row.Mac), form.HostedNetPrefix);
    }
    if (!form.MinimizedToTray) CheckAddress(form, row, clientCount);
    form.LastDeviceName = devices::StoredDeviceName(form.Settings(), row.Mac);
    row.DisplayName = devices::DisplayNameFor(form.LastDeviceName, row.Mac);
    if (row.Address.empty()) {
      // Nothing found (or nothing looked for): the adapter's address may have changed meanwhile.
      row.Address = shown::devices::kWaitingForAddress.Pick(form.lbl8.Caption());
      RefreshHostedNetPrefix(form);
    }
    form.lv1.AddRow(devices::ToListRow(row));
  }
}

// Selects again the row the user had selected before the rebuild, found by its shown name.
void SelectRememberedRow(TForm1& form) {
  if (form.SelectedDeviceKey.empty()) return;
  for (int index = 0; index < form.lv1.RowCount(); ++index) {
    if (devices::ReadDeviceRow(form.lv1, index).DisplayName == form.SelectedDeviceKey) {
      form.lv1.SetFocusedRow(index);
      form.lv1.SetSelected(index, true);
      return;
    }
  }
}

void ListConnectedDevices(TForm1& form) {
  Program& app = form.Owner();
  form.lv1.SetEnabled(true);
  form.lv1.SetColor(kRunningListColor);

  hostednet::RunHidden(app, hostednet::kShowHostedNetworkCommand, hostednet::kScratchQlx3);
  // Read once: the count line and every client line come from the same output.
  const std::string status = hostednet::ScratchContent(app, hostednet::kScratchQlx3);
  // English and Russian consoles both give the count here; anything else leaves the list as it is.
  const std::optional<int> clientCount =
      hostednet::ReadClientCount(text::LineAt(status, hostednet::kClientCountLine));
  if (!clientCount) return;

  hostednet::RunHidden(app, kArpCommand, hostednet::kScratchQlx4);
  form.lv1.ClearRows();
  if (*clientCount == 0) {
    if (form.DeviceListOptionOn()) form.txt1.Show();
    form.ClientCount = 0;
    return;
  }
  form.ClientCount = *clientCount;
  if (form.PreviousClientCount == devices::kNoPreviousCount) form.PreviousClientCount = *clientCount;
  form.txt1.Hide();
  AddDeviceRows(form, status, *clientCount);
  SelectRememberedRow(form);
}

}  // namespace

void TForm1::ConDev() {
  if (!lbl4.Caption().empty() || lbl7.Caption() != "4") {
    ShowListOutOfUse(*this);
  } else {
    // A failure anywhere in the pass ends it where it is: rows added so far stay, and the closing
    // steps below still run.
    try {
      ListConnectedDevices(*this);
    } catch (...) {
    }
  }
  // Also after a selected row was found again: the scratch files must not keep the last output, and
  // the pop-up must not keep showing devices that have left.
  hostednet::ClearScratch(app_, hostednet::kScratchQlx3);
  hostednet::ClearScratch(app_, hostednet::kScratchQlx4);
  if (!HiddenInTray && !btnchk.Down()) devices::RefreshPopupAfterPass(app_);
}

}  // namespace qlx::ui
