#pragma once
// What the monitor tells the user when the client count changed between two normal polls. The monitor
// does not follow devices one by one: a rise means a device joined, a fall that one left. A previous
// count of 555 means there was none to compare with (first poll after start or restore).
#include <optional>
#include <string>
#include <string_view>

namespace qlx::devices {

inline constexpr int kNoPreviousCount = 555;

// A rise, told by a balloon unless the connections pop-up is open (it shows the new device already).
bool AnnouncesNewDevice(int previousCount, int clientCount, bool popupVisible);

// The balloon's title: the newest device's stored name followed by " is connected", or a general title
// while it has no name ("No"). `languageLabel` is the main window's language label.
std::string NewDeviceBalloonTitle(std::string_view lastDeviceName, std::string_view languageLabel);

// The system sound for a changed count, only while the window sits minimized in the tray with sounds
// on; none for the first count.
std::optional<std::string_view> CountChangeSound(int previousCount, int clientCount, bool soundOn,
                                                 bool minimizedToTray);

}  // namespace qlx::devices
