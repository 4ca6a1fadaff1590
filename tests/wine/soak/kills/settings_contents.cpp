/*
 * Builds the settings file the kill soak starts from, the two contents its batches alternate
 * between, and the expected bytes of each. ContentEntries is the one list of six entries that both
 * functions apply: WriteContent through the store's batch, and ContentBytes through an IniDocument
 * over the starting bytes. The written file and the expected one therefore share values and order.
 * CheckedKeys names every option and device key, plus the key digest, for comparing files value by
 * value.
 */
#include "settings_contents.h"

#include <array>
#include <utility>
#include <stdexcept>

#include "storage/ini_document.h"
#include "storage/settings_schema.h"

namespace qlx::soak {
namespace {

namespace keys = storage::settings;

// Kept below 256 so that every DeviceMac in the file is distinct.
constexpr int kStartingDevices = 40;

// Only the low byte of number is used, as two upper-case hex digits: 7 gives 00-1A-2B-3C-07-5E, 39
// gives 00-1A-2B-3C-27-5E, and 256 would repeat the address of 0.
std::string DeviceMac(int number) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string mac = "00-1A-2B-3C-";
  mac += kHex[(number >> 4) & 15];
  mac += kHex[number & 15];
  mac += "-5E";
  return mac;
}

// The values one content writes. The two differ in every value and in length, so that a file mixed
// from both, or cut short, matches neither.
struct Content {
  std::string_view ssid;
  std::string_view keyDigest;
  std::string_view deviceName;
  std::string_view deviceType;
  std::string_view language;
  std::string_view action;
};

constexpr std::array<Content, 2> kContents = {{
    {"Home", "5994471abb01112afcc18159f6cc74b4f511b99806da59b3caf5a9c173cacfc5", "Телефон Ани", "2", "Russian", "0"},
    {"Дача-№2 & гости", "ef797c8118f02dfb649607dd5d3f8c7623048c9c063d532cc95c5ed7a898a64f",
     "Ноутбук в гостиной (старый)", "11", "English", "1"},
}};

// The device whose name and type the batches change, among the starting ones.
const std::string kChangedDevice = DeviceMac(7);

// Guards the array index; any other number throws std::invalid_argument.
const Content& ContentAt(int content) {
  if (content != 0 && content != 1) throw std::invalid_argument("a content is 0 or 1");
  return kContents[static_cast<size_t>(content)];
}

}  // namespace

std::string StartingSettingsBytes() {
  storage::IniDocument document("", kSettingsPage);
  // The && chain stops at the first Set that fails, and in the loop a false stored skips every
  // later Set, so one failure anywhere is enough to reach the throw below.
  bool stored = document.Set(keys::kLanguage.section, keys::kLanguage.key, "Russian") &&
                document.Set(keys::kSound.section, keys::kSound.key, "1") &&
                document.Set(keys::kAction.section, keys::kAction.key, "0") &&
                document.Set(keys::kSsid.section, keys::kSsid.key, "Name") &&
                document.Set(keys::kEdit.section, keys::kEdit.key, "1") &&
                document.Set(keys::kHide.section, keys::kHide.key, "0");
  for (int i = 0; i < kStartingDevices; ++i) {
    // Device i is named Устройство i with type i mod 12, so device 7, the one the contents change,
    // starts as Устройство 7 with type 7.
    stored = stored && document.Set(keys::kDevicesSection, DeviceMac(i), "Устройство " + std::to_string(i)) &&
             document.Set(keys::kTypesSection, DeviceMac(i), std::to_string(i % 12));
  }
  if (!stored) throw std::logic_error("the starting settings cannot be stored");
  return document.ToBytes();
}

// The entries a content writes, in the order the batch writes them.
std::array<storage::SettingsEntry, 6> ContentEntries(int content) {
  const Content& values = ContentAt(content);
  // The key digest (kPas) is absent from the starting file, so every batch adds that key as well
  // as changing the other five.
  return {{{keys::kSsid.section, keys::kSsid.key, values.ssid},
           {keys::kPas.section, keys::kPas.key, values.keyDigest},
           {keys::kDevicesSection, kChangedDevice, values.deviceName},
           {keys::kTypesSection, kChangedDevice, values.deviceType},
           {keys::kLanguage.section, keys::kLanguage.key, values.language},
           {keys::kAction.section, keys::kAction.key, values.action}}};
}

void WriteContent(storage::SettingsStore& store, int content) {
  const std::array<storage::SettingsEntry, 6> e = ContentEntries(content);
  storage::SettingsWriteBatch batch = store.BeginWrite();
  // All six entries go in one WriteTogether call instead of six separate writes; a SettingsError
  // from BeginWrite or the call reaches the caller.
  batch.WriteTogether({e[0], e[1], e[2], e[3], e[4], e[5]});
}

std::string ContentBytes(int content) {
  // Applies the same entries, in the same order, to a parsed copy of the starting bytes, apart
  // from the store, to get the bytes a finished batch must leave.
  storage::IniDocument document(StartingSettingsBytes(), kSettingsPage);
  for (const storage::SettingsEntry& entry : ContentEntries(content)) {
    if (!document.Set(entry.section, entry.key, entry.value)) throw std::logic_error("a content cannot be stored");
  }
  return document.ToBytes();
}

std::vector<SettingsKey> CheckedKeys() {
  std::vector<SettingsKey> checked;
  for (const auto& [section, key] : {std::pair{keys::kLanguage.section, keys::kLanguage.key},
                                     std::pair{keys::kSound.section, keys::kSound.key},
                                     std::pair{keys::kAction.section, keys::kAction.key},
                                     std::pair{keys::kSsid.section, keys::kSsid.key},
                                     std::pair{keys::kPas.section, keys::kPas.key},
                                     std::pair{keys::kEdit.section, keys::kEdit.key},
                                     std::pair{keys::kHide.section, keys::kHide.key}}) {
    // Seven option keys, then a pair per starting device: 7 + 2 × 40 = 87 keys, with
    // kChangedDevice's pair among them.
    checked.push_back({std::string(section), std::string(key)});
  }
  for (int i = 0; i < kStartingDevices; ++i) {
    checked.push_back({std::string(keys::kDevicesSection), DeviceMac(i)});
    checked.push_back({std::string(keys::kTypesSection), DeviceMac(i)});
  }
  return checked;
}

}  // namespace qlx::soak
