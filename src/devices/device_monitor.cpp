#include "devices/device_monitor.h"

#include "devices/address_mismatch.h"
#include "devices/count_change.h"
#include "devices/device_settings.h"
#include "devices/status_image.h"
#include "hostednet/console.h"
#include "hostednet/console_commands.h"
#include "hostednet/data_directory.h"
#include "hostednet/readers/arp_output.h"
#include "hostednet/readers/hosted_network_output.h"
#include "hostednet/readers/ipconfig_output.h"
#include "network/hosted_network.h"
#include "storage/settings_schema.h"
#include "text/lines.h"
#include "texts/shown_texts.h"

namespace qlx::devices {

DeviceMonitor::DeviceMonitor(hostednet::Console& console, network::HostedNetwork& network)
    : console_(console), network_(network), hostedPrefix_(hostednet::kNoPrefix) {}

void DeviceMonitor::Reset() {
  selectedKey_.clear();
  previousCount_.reset();
  mismatchCount_ = 0;
}

void DeviceMonitor::RefreshHostedPrefix() { hostedPrefix_ = network_.WirelessPrefix(); }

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
  const hostednet::ConsoleCall status = console_.Run(hostednet::kShowHostedNetworkCommand, hostednet::kScratchQlx3);
  // English and Russian consoles both give the count here; anything else leaves the list as it is.
  const std::optional<int> clientCount = hostednet::ReadClientCount(status.Line(hostednet::kClientCountLine));
  if (!clientCount) return pass;
  // An answer cut off inside its client list counts clients it does not name: no row may stand for
  // one of them, and the count must not announce them, so it is no answer either.
  std::vector<std::string> macs;
  for (int line = hostednet::kFirstClientLine; line < hostednet::kFirstClientLine + *clientCount; ++line) {
    std::optional<std::string> mac = hostednet::ReadClientMac(status.Line(line));
    if (!mac) return pass;
    macs.push_back(std::move(*mac));
  }
  pass.answered = true;

  const hostednet::ConsoleCall arp = console_.Run(hostednet::kArpCommand, hostednet::kScratchQlx4);
  clientCount_ = *clientCount;
  if (clientCount_ == 0) return pass;
  if (!previousCount_) previousCount_ = clientCount_;

  const std::string_view arpTable = options.scanAddresses ? std::string_view(arp.Output()) : std::string_view();
  for (std::string& mac : macs) {
    DeviceRow row;
    row.Mac = std::move(mac);
    if (options.scanAddresses) {
      row.Address = hostednet::ArpAddressFor(arpTable, hostednet::MacToArpForm(row.Mac), hostedPrefix_);
    }
    if (options.checkAddresses) CheckAddress(row, clientCount_, options, pass);
    const std::string storedName = StoredDeviceName(settings, row.Mac);
    row.DisplayName = DisplayNameFor(storedName, row.Mac);
    if (storedName == storage::settings::kNoDeviceName) {
      lastDeviceName_.reset();
    } else {
      lastDeviceName_ = storedName;
    }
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
  if (AnnouncesNewDevice(previousCount_, clientCount_, popupShown)) {
    change.newDeviceTitle = NewDeviceBalloonTitle(lastDeviceName_, language);
  }
  if (const auto sound = CountChangeSound(previousCount_, clientCount_, soundOn, minimizedToTray)) {
    change.sound = std::string(*sound);
  }
  previousCount_ = clientCount_;
  return change;
}

}  // namespace qlx::devices
