/*
 * Reads and writes a device's stored name and type, keyed by its hardware address, and turns a
 * stored name into the text the list shows.
 */
#include "devices/device_settings.h"

#include <string>

#include "storage/integer_text.h"
#include "storage/settings_schema.h"
#include "storage/settings_store.h"
#include "storage/settings_write_batch.h"

namespace qlx::devices {

using storage::settings::kDevicesSection;
using storage::settings::kNoDeviceName;
using storage::settings::kTypesSection;

std::string StoredDeviceName(const storage::SettingsStore& settings, std::string_view mac) {
  // A device with no entry gets the no-name marker back, so callers cannot tell a missing entry
  // from one that holds the marker.
  return settings.ReadString(kDevicesSection, mac, kNoDeviceName);
}

std::string DisplayNameFor(std::string_view storedName, std::string_view mac) {
  return std::string(storedName == kNoDeviceName ? mac : storedName);
}

int StoredDeviceType(const storage::SettingsStore& settings, std::string_view mac) {
  // A device with no entry gets the schema's default type.
  return settings.ReadInteger(kTypesSection, mac, storage::settings::kDefaultDeviceType);
}

void SaveDeviceNameAndType(storage::SettingsWriteBatch& batch, std::string_view mac, std::string_view name,
                           int type) {
  // One replacement of the file for both: a failure can never leave the name stored without its type.
  const std::string typeText = storage::FormatSettingsInteger(type);
  batch.WriteTogether({{kDevicesSection, mac, name}, {kTypesSection, mac, typeText}});
}

}  // namespace qlx::devices
