#include "devices/count_change.h"

#include "storage/settings_schema.h"
#include "texts/shown_texts.h"

namespace qlx::devices {

bool AnnouncesNewDevice(int previousCount, int clientCount, bool popupVisible) {
  return previousCount < clientCount && !popupVisible;
}

std::string NewDeviceBalloonTitle(std::string_view lastDeviceName, std::string_view languageLabel) {
  if (lastDeviceName == storage::settings::kNoDeviceName) {
    return std::string(ui::shown::devices::kNewDeviceTitle.Pick(languageLabel));
  }
  return std::string(lastDeviceName) + std::string(ui::shown::devices::kNewDeviceTitleSuffix.Pick(languageLabel));
}

std::optional<std::string_view> CountChangeSound(int previousCount, int clientCount, bool soundOn,
                                                 bool minimizedToTray) {
  if (previousCount == clientCount || !soundOn || !minimizedToTray || previousCount == kNoPreviousCount) {
    return std::nullopt;
  }
  return previousCount < clientCount ? std::string_view("DeviceConnect") : std::string_view("DeviceDisconnect");
}

}  // namespace qlx::devices
