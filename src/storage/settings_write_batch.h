#pragma once
// The only way to write settings: a scope that clears the file's read-only attribute when it opens and
// sets it again when it closes, whether its writes succeeded, failed or threw.
//
//   SettingsWriteBatch batch = store.BeginWrite();
//   batch.Write(settings::kSound, true);  // throws SettingsError; the caller abandons the rest
#include <initializer_list>
#include <string_view>

#include "storage/settings_schema.h"

namespace qlx::storage {

class SettingsStore;

// One value to write: section, key and the value's text.
struct SettingsEntry {
  std::string_view section;
  std::string_view key;
  std::string_view value;
};

class SettingsWriteBatch {
 public:
  ~SettingsWriteBatch();
  SettingsWriteBatch(const SettingsWriteBatch&) = delete;
  SettingsWriteBatch& operator=(const SettingsWriteBatch&) = delete;

  // Whether the read-only attribute could be cleared when the batch opened. Writes are attempted
  // either way (and fail on a read-only file); a writer that must not even try checks this first.
  bool AttributeCleared() const { return attributeCleared_; }

  // Each write reaches the file before it returns, or throws SettingsError and leaves the file as it was.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

  void Write(const TextSetting& setting, std::string_view value);
  void Write(const IntegerSetting& setting, int value);
  void Write(const BoolSetting& setting, bool value);

  // Values that belong together (a device's name and type) reach the file in one replacement: a
  // failure leaves none of them written.
  void WriteTogether(std::initializer_list<SettingsEntry> entries);

 private:
  friend class SettingsStore;
  explicit SettingsWriteBatch(SettingsStore& store);

  SettingsStore& store_;
  bool attributeCleared_ = false;
};

}  // namespace qlx::storage
