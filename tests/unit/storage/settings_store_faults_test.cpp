// The store over a file system that fails the way real disks and other programs make it fail.
#include <gtest/gtest.h>

#include <string>

#include "storage/settings_store.h"
#include "support/storage_memory_file_system.h"

namespace qlx::storage {
namespace {

const std::string kPath = "Data/Settings.ini";
// Every test starts from this file marked read-only, so a write must first clear the attribute;
// comparing against it shows nothing changed.
const std::string kOldFile = "[Setting]\r\nLanguage=English\r\nSound=1\r\n[Devices]\r\nAA=Old name\r\n";

class SettingsStoreFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override { files_.Put(kPath, kOldFile, /*readOnly=*/true); }

  // Runs one string write in a new batch and returns the kind of SettingsError it throws; if none
  // is thrown it records a failure and returns kWriteFailed only to give the caller a value.
  SettingsErrorKind FailedWriteKind(std::string_view key, std::string_view value) {
    SettingsWriteBatch batch = store_.BeginWrite();
    try {
      batch.WriteString(settings::kDevicesSection, key, value);
    } catch (const SettingsError& error) {
      return error.kind();
    }
    ADD_FAILURE() << "the write reported success";
    return SettingsErrorKind::kWriteFailed;
  }

  testing::StorageMemoryFileSystem files_;
  // Members initialize in declaration order, so files_ exists before the store that refers to it
  // is built.
  SettingsStore store_{files_, kPath, text::CodePage::Cp1251};
};

// A crash mid-write must leave the old file whole, readable and still read-only.
TEST_F(SettingsStoreFaultsTest, CrashDuringAWriteLeavesTheOldFileWhole) {
  files_.faults.crashDuringWrite = true;
  EXPECT_EQ(FailedWriteKind("AA", "New name"), SettingsErrorKind::kWriteFailed);
  EXPECT_EQ(files_.Content(kPath), kOldFile);
  EXPECT_EQ(store_.ReadString(settings::kDevicesSection, "AA", "No"), "Old name");
  EXPECT_EQ(files_.IsReadOnly(kPath), true);
}

// When the attribute cannot be cleared, AttributeCleared says so and the write throws instead of
// going ahead.
TEST_F(SettingsStoreFaultsTest, AttributeThatCannotBeClearedMakesTheWriteFail) {
  files_.faults.refuseAttributeChange = true;
  SettingsWriteBatch batch = store_.BeginWrite();
  EXPECT_FALSE(batch.AttributeCleared());
  EXPECT_THROW(batch.Write(settings::kSound, false), SettingsError);
  EXPECT_EQ(files_.Content(kPath), kOldFile);
}

// A file locked by another program gets no write attempt at all, and reads fall back to the
// default, which is true for Sound.
TEST_F(SettingsStoreFaultsTest, FileLockedForReadingIsNotReplaced) {
  files_.faults.lockedForReading = true;
  EXPECT_EQ(FailedWriteKind("BB", "Phone"), SettingsErrorKind::kWriteFailed);
  EXPECT_EQ(files_.writeAttempts(), 0);
  EXPECT_EQ(files_.Content(kPath), kOldFile);
  EXPECT_EQ(store_.Read(settings::kSound), true) << "reads fall back to defaults, never fail";
}

// Unencodable names and values with line breaks are refused as kUnstorableText before any write
// attempt, so content and attribute stay as they were.
TEST_F(SettingsStoreFaultsTest, TextTheFileCannotHoldWritesNothing) {
  struct Case {
    const char* name;
    const char* key;
    const char* value;
  };
  for (const Case& c : {Case{"Chinese name", "AA", "王小明"}, Case{"Chinese key", "王", "x"},
                        Case{"name with a line break", "AA", "a\r\n[Setting]\r\nLanguage=x"}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FailedWriteKind(c.key, c.value), SettingsErrorKind::kUnstorableText);
  }
  EXPECT_EQ(files_.writeAttempts(), 0);
  EXPECT_EQ(files_.Content(kPath), kOldFile);
  EXPECT_EQ(files_.IsReadOnly(kPath), true);
}

// With a UTF-8 mark the same store takes Chinese text and the rewritten file keeps the mark; the
// block closes the batch before the file is read back.
TEST_F(SettingsStoreFaultsTest, UnicodeFileTakesTextOutsideTheAnsiPage) {
  files_.Put(kPath, "\xEF\xBB\xBF" + kOldFile, /*readOnly=*/true);
  {
    SettingsWriteBatch batch = store_.BeginWrite();
    batch.WriteString(settings::kDevicesSection, "AA", "王小明");
  }
  EXPECT_EQ(store_.ReadString(settings::kDevicesSection, "AA", "No"), "王小明");
  EXPECT_EQ(files_.Content(kPath)->substr(0, 3), "\xEF\xBB\xBF");
}

}  // namespace
}  // namespace qlx::storage
