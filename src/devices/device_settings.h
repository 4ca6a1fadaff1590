#pragma once
// Names and types the user gave devices, kept in the settings file under the device's hardware address
// (colon form): section "Devices" holds the name ("No" when none was given), "Types" the position
// chosen in the device dialog's type list.
#include <string>
#include <string_view>

namespace qlx::storage {
class SettingsStore;
class SettingsWriteBatch;
}  // namespace qlx::storage

namespace qlx::devices {

// The stored name as it is, "No" when none is stored.
std::string StoredDeviceName(const storage::SettingsStore& settings, std::string_view mac);

// What the list shows for a device: its stored name, or its hardware address while it has none. Only
// "No" means no name; a stored empty name shows empty.
std::string DisplayNameFor(std::string_view storedName, std::string_view mac);

// The stored type, 0 when none is stored.
int StoredDeviceType(const storage::SettingsStore& settings, std::string_view mac);

// Writes name and type in one batch. Throws storage::SettingsError; a name the file cannot hold is
// refused before anything is written, so the device keeps its old name and type.
void SaveDeviceNameAndType(storage::SettingsWriteBatch& batch, std::string_view mac, std::string_view name,
                           int type);

}  // namespace qlx::devices
