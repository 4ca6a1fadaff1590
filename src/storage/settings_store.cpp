/*
 * Reads and writes the settings file through the FileSystem on every call, parsing it with
 * IniDocument and caching nothing. Typed reads fall back to the default at each step that fails:
 * no file, no key, or text that does not parse. OpenBatch and CloseBatch count nesting so only the
 * outermost batch clears and sets the read-only attribute; WriteTogether applies all entries to
 * one parsed document and replaces the file once, throwing SettingsError on any failure.
 */
#include "storage/settings_store.h"

#include <utility>

#include "storage/ini_document.h"
#include "storage/integer_text.h"

namespace qlx::storage {

SettingsStore::SettingsStore(platform::FileSystem& files, std::string path, text::CodePage ansiPage)
    : files_(files), path_(std::move(path)), ansiPage_(ansiPage) {}

std::optional<std::string> SettingsStore::ReadValue(std::string_view section, std::string_view key) const {
  const std::optional<std::string> bytes = files_.ReadFile(path_);
  if (!bytes) return std::nullopt;
  return IniDocument(*bytes, ansiPage_).Find(section, key);
}

std::string SettingsStore::ReadString(std::string_view section, std::string_view key,
                                      std::string_view defaultValue) const {
  std::optional<std::string> value = ReadValue(section, key);
  return value ? std::move(*value) : std::string(defaultValue);
}

int SettingsStore::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
  const std::optional<std::string> value = ReadValue(section, key);
  if (!value) return defaultValue;
  return ParseSettingsInteger(*value).value_or(defaultValue);
}

// The default goes in as 1 or 0, so a missing key returns it; "0x0" reads false, any other integer
// (-1 included) true, and text such as "true" gives the default.
bool SettingsStore::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

std::string SettingsStore::Read(const TextSetting& setting) const {
  return ReadString(setting.section, setting.key, setting.defaultValue);
}

int SettingsStore::Read(const IntegerSetting& setting) const {
  return ReadInteger(setting.section, setting.key, setting.defaultValue);
}

bool SettingsStore::Read(const BoolSetting& setting) const {
  return ReadBool(setting.section, setting.key, setting.defaultValue);
}

SettingsWriteBatch SettingsStore::BeginWrite() { return SettingsWriteBatch(*this); }

bool SettingsStore::SetReadOnly(bool readOnly) { return files_.SetReadOnly(path_, readOnly); }

bool SettingsStore::OpenBatch() {
  // Inner batches return what the outermost clear reported, so a refused clear is seen by every
  // nested open.
  if (openBatches_++ == 0) attributeCleared_ = SetReadOnly(false);
  return attributeCleared_;
}

void SettingsStore::CloseBatch() {
  // The attribute is set back when the count reaches zero, even if clearing it failed.
  if (--openBatches_ == 0) SetReadOnly(true);
}

void SettingsStore::Write(std::string_view section, std::string_view key, std::string_view value) {
  WriteTogether({{section, key, value}});
}

void SettingsStore::WriteTogether(std::initializer_list<SettingsEntry> entries) {
  std::optional<std::string> bytes = files_.ReadFile(path_);
  if (!bytes) {
    // A file that exists but cannot be read (locked) must not be replaced by one holding only these keys.
    if (files_.FileExists(path_)) {
      throw SettingsError(SettingsErrorKind::kWriteFailed, "the settings file cannot be read: " + path_);
    }
    // A missing file starts as an empty document, so the first write creates it.
    bytes.emplace();
  }
  IniDocument document(*bytes, ansiPage_);
  for (const SettingsEntry& entry : entries) {
    // Set fails without changing the document, and the file is untouched until the replacement
    // below, so one unstorable entry drops the earlier entries of the call too.
    if (!document.Set(entry.section, entry.key, entry.value)) {
      throw SettingsError(SettingsErrorKind::kUnstorableText,
                          "the settings file cannot hold the text for [" + std::string(entry.section) + "] " +
                              std::string(entry.key));
    }
  }
  if (!files_.ReplaceFileAtomically(path_, document.ToBytes())) {
    throw SettingsError(SettingsErrorKind::kWriteFailed, "the settings file cannot be written: " + path_);
  }
}

}  // namespace qlx::storage
