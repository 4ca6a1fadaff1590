#pragma once
// Every section and key of Settings.ini with its type and the value a missing or unreadable entry
// reads as. Callers name these instead of spelling the texts again.
#include <string_view>

namespace qlx::storage {

struct TextSetting {
  std::string_view section;
  std::string_view key;
  std::string_view defaultValue;
};

struct IntegerSetting {
  std::string_view section;
  std::string_view key;
  int defaultValue;
};

struct BoolSetting {
  std::string_view section;
  std::string_view key;
  bool defaultValue;
};

namespace settings {

inline constexpr std::string_view kSettingSection = "Setting";
inline constexpr std::string_view kProfileSection = "Profile";
inline constexpr std::string_view kAutoRunSection = "AutoRun";
// Keyed by the device's MAC text.
inline constexpr std::string_view kDevicesSection = "Devices";
inline constexpr std::string_view kTypesSection = "Types";

inline constexpr TextSetting kLanguage{kSettingSection, "Language", "English"};
inline constexpr BoolSetting kShowPas{kSettingSection, "ShowPas", false};
inline constexpr BoolSetting kDevices{kSettingSection, "Devices", false};
inline constexpr BoolSetting kAutoUpdate{kSettingSection, "Auto-update", true};
inline constexpr BoolSetting kAtStartup{kSettingSection, "AtStartup", false};
inline constexpr IntegerSetting kAction{kSettingSection, "Action", 0};
inline constexpr BoolSetting kSound{kSettingSection, "Sound", true};
inline constexpr TextSetting kRestart{kSettingSection, "Restart", "NO"};
// The connection whose Internet the hosted network shares; empty: sharing off.
inline constexpr TextSetting kSharing{kSettingSection, "Sharing", ""};
// Which engine runs the access point where both work: "Automatic", "HostedNetwork" or "MobileHotspot".
inline constexpr TextSetting kEngine{kSettingSection, "Engine", "Automatic"};

inline constexpr TextSetting kSsid{kProfileSection, "SSID", "Name"};
// Absent until the first Apply; an empty text never equals a digest.
inline constexpr TextSetting kPas{kProfileSection, "Pas", ""};
inline constexpr BoolSetting kEdit{kProfileSection, "Edit", false};
inline constexpr BoolSetting kFStart{kProfileSection, "FStart", true};
inline constexpr BoolSetting kInfoMode{kProfileSection, "InfoMode", false};

inline constexpr IntegerSetting kHide{kAutoRunSection, "Hide", 0};

// The stored name of a device without one, and the type a device without a stored type has.
inline constexpr std::string_view kNoDeviceName = "No";
inline constexpr int kDefaultDeviceType = 0;

}  // namespace settings
}  // namespace qlx::storage
