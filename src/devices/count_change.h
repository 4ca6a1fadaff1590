#pragma once
// What the monitor tells the user when the client count changed between two normal polls. The monitor
// does not follow devices one by one: a rise means a device joined, a fall that one left. Without a
// previous count (first poll after start or restore) there is nothing to compare with.
#include <optional>
#include <string>
#include <string_view>

#include "texts/language.h"

namespace qlx::devices {

// A rise, told by a balloon unless the connections pop-up is open (it shows the new device already).
bool AnnouncesNewDevice(std::optional<int> previousCount, int clientCount, bool popupVisible);

// The balloon's title: the newest device's stored name followed by " is connected", or a general title
// while it has no name.
std::string NewDeviceBalloonTitle(const std::optional<std::string>& lastDeviceName, ui::Language language);

// The system sound for a changed count, only while the window sits minimized in the tray with sounds
// on; none for the first count.
std::optional<std::string_view> CountChangeSound(std::optional<int> previousCount, int clientCount, bool soundOn,
                                                 bool minimizedToTray);

}  // namespace qlx::devices
