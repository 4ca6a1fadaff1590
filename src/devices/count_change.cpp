/*
 * Compares the previous client count with the current one to decide on a new-device balloon and on
 * a connect or disconnect sound. Both stay silent while there is no previous count.
 */
#include "devices/count_change.h"

#include "texts/shown_texts.h"

namespace qlx::devices {

bool AnnouncesNewDevice(std::optional<int> previousCount, int clientCount, bool popupVisible) {
  return previousCount && *previousCount < clientCount && !popupVisible;
}

// The device name is used as it is stored. When the newest device has no stored name, the general
// title is used instead.
std::string NewDeviceBalloonTitle(const std::optional<std::string>& lastDeviceName, ui::Language language) {
  if (!lastDeviceName) return std::string(ui::shown::devices::kNewDeviceTitle.Pick(language));
  return *lastDeviceName + std::string(ui::shown::devices::kNewDeviceTitleSuffix.Pick(language));
}

std::optional<std::string_view> CountChangeSound(std::optional<int> previousCount, int clientCount, bool soundOn,
                                                 bool minimizedToTray) {
  // A missing condition means no sound, so an unchanged count is silent even while the window is
  // in the tray.
  if (!previousCount || *previousCount == clientCount || !soundOn || !minimizedToTray) return std::nullopt;
  return *previousCount < clientCount ? std::string_view("DeviceConnect") : std::string_view("DeviceDisconnect");
}

}  // namespace qlx::devices
