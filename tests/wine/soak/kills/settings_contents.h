#pragma once
// The settings file the kill soak works on: a start as the program leaves it after some use, and two
// contents that the writer's batches put in turn. Each batch writes its values together (one
// replacement of the file), so after any kill the file must hold exactly one of the two contents.
#include <string>
#include <string_view>
#include <vector>

#include "storage/settings_store.h"

namespace qlx::soak {

// The system's ANSI code page of the soak's settings file: a Russian system, Cyrillic device names.
inline constexpr text::CodePage kSettingsPage = text::CodePage::Cp1251;

// The file before the first batch: options, the profile and a few dozen named devices.
std::string StartingSettingsBytes();

// Writes content 0 or 1 in one write batch; throws storage::SettingsError as the batch does.
void WriteContent(storage::SettingsStore& store, int content);

// The file after content 0 or 1 was written over the starting file.
std::string ContentBytes(int content);

// Every section and key the file holds, for comparing documents value by value.
struct SettingsKey {
  std::string section;
  std::string key;
};
std::vector<SettingsKey> CheckedKeys();

}  // namespace qlx::soak
