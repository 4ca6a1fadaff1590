#pragma once
// The settings file as the kill soak finds it after a kill, and the verdict on it: exactly one of the
// two contents, by its bytes and by its parsed values, or damaged, with what is wrong.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace qlx::soak {

struct SettingsFileState {
  std::optional<std::string> bytes;  // nothing: missing or unreadable
  std::optional<bool> readOnly;      // nothing: missing
  std::vector<std::string> others;   // names of the other files in its folder

  bool operator==(const SettingsFileState&) const = default;
};

SettingsFileState InspectSettingsFile(platform::FileSystem& files, const std::string& path);

struct ContentVerdict {
  std::optional<int> content;  // 0 or 1; nothing when the file is damaged
  std::string damage;          // what is wrong, when it is
};

// `contents` holds the bytes of content 0 and 1.
ContentVerdict JudgeContent(const SettingsFileState& state, const std::array<std::string, 2>& contents);

}  // namespace qlx::soak
