#include "storage/settings_write_batch.h"

#include "storage/integer_text.h"
#include "storage/settings_store.h"

namespace qlx::storage {

SettingsWriteBatch::SettingsWriteBatch(SettingsStore& store) : store_(store) {
  attributeCleared_ = store_.OpenBatch();
}

// Runs while an error from a write may be unwinding. Setting the attribute again throws nothing: the
// file system answers with a bool, and a file left writable is one the next batch copes with.
SettingsWriteBatch::~SettingsWriteBatch() { store_.CloseBatch(); }

void SettingsWriteBatch::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  store_.Write(section, key, value);
}

void SettingsWriteBatch::WriteInteger(std::string_view section, std::string_view key, int value) {
  store_.Write(section, key, FormatSettingsInteger(value));
}

void SettingsWriteBatch::WriteBool(std::string_view section, std::string_view key, bool value) {
  store_.Write(section, key, value ? "1" : "0");
}

void SettingsWriteBatch::WriteTogether(std::initializer_list<SettingsEntry> entries) { store_.WriteTogether(entries); }

void SettingsWriteBatch::Write(const TextSetting& setting, std::string_view value) {
  WriteString(setting.section, setting.key, value);
}

void SettingsWriteBatch::Write(const IntegerSetting& setting, int value) {
  WriteInteger(setting.section, setting.key, value);
}

void SettingsWriteBatch::Write(const BoolSetting& setting, bool value) {
  WriteBool(setting.section, setting.key, value);
}

}  // namespace qlx::storage
