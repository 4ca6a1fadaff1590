#pragma once
// The one object over Data\Settings.ini. It keeps no copy of the file: every read parses the file as it
// is now (so reads always see the last write, by this program or by hand) and every write goes through
// a SettingsWriteBatch and replaces the file in one step, so a crash never leaves it torn or empty.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "storage/settings_error.h"
#include "storage/settings_schema.h"
#include "storage/settings_write_batch.h"
#include "text/code_page.h"

namespace qlx::storage {

class SettingsStore {
 public:
  // `ansiPage` is the system's ANSI code page, the encoding of a file without a byte-order mark.
  SettingsStore(platform::FileSystem& files, std::string path, text::CodePage ansiPage);
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  const std::string& path() const { return path_; }

  // Reads never fail: a missing or unreadable file, section or key, or a value that is not of the
  // type asked for, gives the default.
  std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
  int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
  // An integer, non-zero meaning true.
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

  std::string Read(const TextSetting& setting) const;
  int Read(const IntegerSetting& setting) const;
  bool Read(const BoolSetting& setting) const;

  // Opens a write batch; the store must outlive it. Batches may nest: only the outermost one clears
  // and sets the attribute.
  [[nodiscard]] SettingsWriteBatch BeginWrite();

  // Sets or clears the file's read-only attribute. False when the file does not exist or the change
  // was refused.
  bool SetReadOnly(bool readOnly);

  // The last step at program end: the file is left read-only.
  bool MarkReadOnlyAtExit() { return SetReadOnly(true); }

 private:
  friend class SettingsWriteBatch;

  std::optional<std::string> ReadValue(std::string_view section, std::string_view key) const;
  void Write(std::string_view section, std::string_view key, std::string_view value);
  // Several values in one replacement of the file: all of them reach it, or none.
  void WriteTogether(std::initializer_list<SettingsEntry> entries);
  bool OpenBatch();
  void CloseBatch();

  platform::FileSystem& files_;
  std::string path_;
  text::CodePage ansiPage_;
  int openBatches_ = 0;
  bool attributeCleared_ = false;
};

}  // namespace qlx::storage
