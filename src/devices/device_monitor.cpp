/*
 * Polls the access point for client MACs and turns them into device rows, keeping state across
 * passes: the hosted prefix, the running mismatch count, the current and previous client counts
 * and the last row's stored name. Pass sets the current count and the last name. TakeCountChange
 * then compares the current count with the previous one and makes it the new previous count, so it
 * is meant to be called after Pass.
 */
#include "devices/device_monitor.h"

#include "devices/address_mismatch.h"
#include "devices/count_change.h"
#include "devices/device_settings.h"
#include "devices/status_image.h"
#include "hostednet/readers/arp_output.h"
#include "hostednet/readers/ipconfig_output.h"
#include "network/access_point.h"
#include "storage/settings_schema.h"
#include "text/lines.h"
#include "texts/shown_texts.h"

namespace qlx::devices {

DeviceMonitor::DeviceMonitor(network::AccessPoint& network) : network_(network), hostedPrefix_(hostednet::kNoPrefix) {}

// Forgets the previous count, so the next count change reports nothing. The hosted prefix and the
// last device name are kept.
void DeviceMonitor::Reset() {
  selectedKey_.clear();
  previousCount_.reset();
  mismatchCount_ = 0;
}

void DeviceMonitor::RefreshHostedPrefix() { hostedPrefix_ = network_.WirelessPrefix(); }

// A row inside the subnet sets the mismatch count back to 0, so only unbroken runs of mismatches
// reach the thresholds. A row outside it has its address replaced by the waiting text before it is
// counted.
void DeviceMonitor::CheckAddress(DeviceRow& row, int clientCount, const PassOptions& options, DevicePass& pass) {
  if (hostednet::IsInHostedSubnet(row.Address, hostedPrefix_)) {
    mismatchCount_ = 0;
    row.StatusImage = AddressedImageFor(options.internet);
    return;
  }
  row.StatusImage = kNoAddressImage;
  row.Address = ui::shown::devices::kWaitingForAddress.Pick(options.language);
  switch (CountAddressMismatch(mismatchCount_, clientCount)) {
    case MismatchAction::RefreshPrefix:
      RefreshHostedPrefix();
      break;
    case MismatchAction::WarnAdapterSettings:
      pass.warnAdapterSettings = true;
      break;
    case MismatchAction::None:
      break;
  }
}

DevicePass DeviceMonitor::Pass(const storage::SettingsStore& settings, const PassOptions& options) {
  DevicePass pass;
  std::optional<std::vector<std::string>> macs = network_.ClientMacs();
  // When the access point gives no answer, the pass is not marked answered and has no rows, and
  // the counts stay as they were.
  if (!macs) return pass;
  pass.answered = true;

  // Asked on every answered pass, as the ARP table always was; its answer is used only when the
  // addresses are wanted.
  const network::ClientAddresses addresses = network_.ClientIpv4Addresses(*macs, hostedPrefix_);
  clientCount_ = static_cast<int>(macs->size());
  // With no clients the current count becomes 0 and no rows are made, but the previous count is
  // not set on this pass.
  if (clientCount_ == 0) return pass;
  // On the first pass that finds clients, the previous count is set to the current one, so the
  // TakeCountChange that follows reports no change.
  if (!previousCount_) previousCount_ = clientCount_;

  for (std::string& mac : *macs) {
    DeviceRow row;
    row.Mac = std::move(mac);
    if (options.scanAddresses) {
      if (const auto found = addresses.find(row.Mac); found != addresses.end()) row.Address = found->second;
    }
    if (options.checkAddresses) CheckAddress(row, clientCount_, options, pass);
    // Each row overwrites lastDeviceName_, so after the loop it holds the stored name of the last
    // MAC, or nothing if that device has no name.
    const std::string storedName = StoredDeviceName(settings, row.Mac);
    row.DisplayName = DisplayNameFor(storedName, row.Mac);
    if (storedName == storage::settings::kNoDeviceName) {
      lastDeviceName_.reset();
    } else {
      lastDeviceName_ = storedName;
    }
    // Every row left without an address re-reads the hosted prefix, so one pass may read it
    // several times.
    if (row.Address.empty()) {
      // Nothing found (or nothing looked for): the adapter's address may have changed meanwhile.
      row.Address = ui::shown::devices::kWaitingForAddress.Pick(options.language);
      RefreshHostedPrefix();
    }
    pass.rows.push_back(std::move(row));
  }
  return pass;
}

CountChange DeviceMonitor::TakeCountChange(bool popupShown, bool soundOn, bool minimizedToTray,
                                           ui::Language language) {
  CountChange change;
  // Uses the counts from the latest Pass. With no previous count, after Reset or before the first
  // pass that finds clients, nothing is announced.
  if (AnnouncesNewDevice(previousCount_, clientCount_, popupShown)) {
    change.newDeviceTitle = NewDeviceBalloonTitle(lastDeviceName_, language);
  }
  if (const auto sound = CountChangeSound(previousCount_, clientCount_, soundOn, minimizedToTray)) {
    change.sound = std::string(*sound);
  }
  // The current count becomes the previous one even when nothing was announced, so each change is
  // reported only once.
  previousCount_ = clientCount_;
  return change;
}

}  // namespace qlx::devices
