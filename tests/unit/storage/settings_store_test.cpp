/*
 * Drives SettingsStore against real files in a temporary folder. Reads see the file as it is at
 * that moment and fall back to each setting's default when the file or key is absent or the text
 * does not parse. Writes go through a SettingsWriteBatch that clears the read-only attribute while
 * open, keeps every byte it does not change, and sets the attribute again when the outermost batch
 * closes, even when an error leaves it. SchemaRows ties each typed setting to its section, key and
 * default.
 */
#include "storage/settings_store.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "ini_test_bytes.h"
#include "platform/posix/posix_file_system.h"
#include "support/temp_dir.h"

namespace qlx::storage {
namespace {

using test_bytes::Cp1251;

// The helpers reach the file through the same file system but bypass the store, so tests can set
// and inspect exact bytes.
class SettingsStoreTest : public ::testing::Test {
 protected:
  void PutFile(std::string_view bytes) { ASSERT_TRUE(files_.WriteFile(path_, bytes)); }
  // "<missing>" keeps an absent file from equalling any expected content.
  std::string FileBytes() { return files_.ReadFile(path_).value_or("<missing>"); }
  bool IsReadOnly() { return files_.IsReadOnly(path_).value_or(false); }

  testing::TempDir dir_;
  platform::PosixFileSystem files_;
  std::string path_ = dir_.File("Settings.ini");
  // path_ needs dir_ and store_ needs files_ and path_, so these members rely on their declaration
  // order.
  SettingsStore store_{files_, path_, text::CodePage::Cp1251};
};

using AnySetting = std::variant<TextSetting, IntegerSetting, BoolSetting>;
using AnyValue = std::variant<std::string, int, bool>;

// Calls the Read overload for the setting's type and wraps the result so rows of different types
// compare alike.
AnyValue ReadAny(const SettingsStore& store, const AnySetting& setting) {
  return std::visit([&](const auto& s) { return AnyValue(store.Read(s)); }, setting);
}

// Every key of the file under the names the file uses, a stored value that is not the default, and
// what a reader gets with and without it.
struct SchemaRow {
  AnySetting setting;
  const char* section;
  const char* key;
  const char* stored;
  AnyValue whenStored;
  AnyValue whenMissing;
};

// Each stored value differs from its default, so a row cannot pass by reading the default.
std::vector<SchemaRow> SchemaRows() {
  using namespace settings;
  return {
      {kLanguage, "Setting", "Language", "Русский", std::string("Русский"), std::string("English")},
      {kShowPas, "Setting", "ShowPas", "1", true, false},
      {kDevices, "Setting", "Devices", "1", true, false},
      {kAutoUpdate, "Setting", "Auto-update", "0", false, true},
      {kAtStartup, "Setting", "AtStartup", "1", true, false},
      {kAction, "Setting", "Action", "1", 1, 0},
      {kSound, "Setting", "Sound", "0", false, true},
      {kRestart, "Setting", "Restart", "Wi-Fi", std::string("Wi-Fi"), std::string("NO")},
      {kSsid, "Profile", "SSID", "Home", std::string("Home"), std::string("Name")},
      {kPas, "Profile", "Pas", "ab12", std::string("ab12"), std::string("")},
      {kEdit, "Profile", "Edit", "1", true, false},
      {kFStart, "Profile", "FStart", "0", false, true},
      {kInfoMode, "Profile", "InfoMode", "1", true, false},
      {kHide, "AutoRun", "Hide", "1", 1, 0},
  };
}

// Runs with no file, then with an empty one; both give every default, including "No" and type 0
// for an unknown device.
TEST_F(SettingsStoreTest, EmptyOrMissingFileGivesEveryDefault) {
  for (bool fileExists : {false, true}) {
    if (fileExists) PutFile("");
    for (const SchemaRow& row : SchemaRows()) {
      SCOPED_TRACE(std::string(row.key) + (fileExists ? " in an empty file" : " without a file"));
      EXPECT_EQ(ReadAny(store_, row.setting), row.whenMissing);
    }
    EXPECT_EQ(store_.ReadString(settings::kDevicesSection, "00:11:22:33:44:55", settings::kNoDeviceName), "No");
    EXPECT_EQ(store_.ReadInteger(settings::kTypesSection, "00:11:22:33:44:55", settings::kDefaultDeviceType), 0);
  }
}

TEST_F(SettingsStoreTest, EveryKeyIsFoundUnderItsNameInTheFile) {
  std::string file;
  std::string_view currentSection;
  for (const SchemaRow& row : SchemaRows()) {
    // Rows of one section are adjacent, so a header is written only when the section changes;
    // values are CP1251 bytes as a file without a mark holds them.
    if (row.section != currentSection) file += "[" + std::string(row.section) + "]\r\n";
    currentSection = row.section;
    file += std::string(row.key) + "=" + Cp1251(row.stored) + "\r\n";
  }
  PutFile(file);
  for (const SchemaRow& row : SchemaRows()) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(ReadAny(store_, row.setting), row.whenStored);
  }
}

TEST_F(SettingsStoreTest, TypedReadsFollowTheValueRules) {
  struct Case {
    const char* stored;
    int integerDefault;
    int integer;
    bool boolDefault;
    bool boolean;
  };
  // Integer reads take decimal or hex, with blanks around trimmed, and fall back on anything else;
  // bool reads give false for 0, true for any other parsed integer, and the default for text that
  // does not parse, including an empty value and decimal beyond int range.
  const std::vector<Case> cases = {
      {"0x0", 7, 0, true, false},
      {"yes", 7, 7, true, true},
      {"yes", 7, 7, false, false},
      {"1", 0, 1, false, true},
      {"-1", 0, -1, false, true},
      {"2", 0, 2, false, true},
      {"0x10", 0, 16, false, true},
      {"  5  ", 0, 5, false, true},
      {"12abc", 3, 3, true, true},
      {"", 3, 3, true, true},
      {"99999999999", 3, 3, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("stored \"") + c.stored + "\"");
    PutFile(std::string("[S]\r\nK=") + c.stored + "\r\n");
    EXPECT_EQ(store_.ReadInteger("S", "K", c.integerDefault), c.integer);
    EXPECT_EQ(store_.ReadBool("S", "K", c.boolDefault), c.boolean);
  }
}

// Rewriting the file shows at the next read, and deleting it brings back the default.
TEST_F(SettingsStoreTest, ReadsSeeTheFileAsItIsNow) {
  PutFile("[Setting]\r\nLanguage=English\r\n");
  EXPECT_EQ(store_.Read(settings::kLanguage), "English");
  PutFile(Cp1251("[Setting]\r\nLanguage=Русский\r\n"));
  EXPECT_EQ(store_.Read(settings::kLanguage), "Русский");
  ASSERT_EQ(std::remove(path_.c_str()), 0);
  EXPECT_EQ(store_.Read(settings::kLanguage), "English");
}

// Keys land in first-write order under sections created as needed, and the second write of kAction
// replaces the line rather than adding one.
TEST_F(SettingsStoreTest, WritesLandInTheFileAsTextOfTheirType) {
  PutFile("");
  {
    SettingsWriteBatch batch = store_.BeginWrite();
    batch.Write(settings::kLanguage, "Русский");
    batch.Write(settings::kAction, -1);
    batch.Write(settings::kSound, false);
    batch.Write(settings::kShowPas, true);
    batch.WriteString(settings::kDevicesSection, "00:11:22:33:44:55", "Дима");
    batch.WriteInteger(settings::kTypesSection, "00:11:22:33:44:55", 3);
    batch.Write(settings::kAction, 1);
  }
  EXPECT_EQ(FileBytes(), Cp1251("[Setting]\r\nLanguage=Русский\r\nAction=1\r\nSound=0\r\nShowPas=1\r\n"
                                "[Devices]\r\n00:11:22:33:44:55=Дима\r\n"
                                "[Types]\r\n00:11:22:33:44:55=3\r\n"));
  EXPECT_EQ(store_.Read(settings::kLanguage), "Русский");
  EXPECT_EQ(store_.Read(settings::kAction), 1);
  EXPECT_FALSE(store_.Read(settings::kSound));
  EXPECT_TRUE(store_.Read(settings::kShowPas));
  EXPECT_EQ(store_.ReadString("Devices", "00:11:22:33:44:55", "No"), "Дима");
}

// The lowercase section and key are matched and edited in place, the comment and unknown key stay,
// and the new key goes before the blank line with a CR LF end.
TEST_F(SettingsStoreTest, WritesKeepWhatTheyDoNotTouch) {
  const std::string handEdited = "; kept\n[setting]\nsound = 1\nUnknown=x\n\n[Devices]\nAA=Old\n";
  PutFile(handEdited);
  {
    SettingsWriteBatch batch = store_.BeginWrite();
    batch.Write(settings::kSound, false);
    batch.Write(settings::kAutoUpdate, true);
  }
  EXPECT_EQ(FileBytes(), "; kept\n[setting]\nsound = 0\nUnknown=x\nAuto-update=1\r\n\n[Devices]\nAA=Old\n");
}

TEST_F(SettingsStoreTest, BatchClearsTheAttributeAndSetsItAgain) {
  PutFile("[Setting]\r\nSound=1\r\n");
  ASSERT_TRUE(store_.SetReadOnly(true));
  {
    SettingsWriteBatch batch = store_.BeginWrite();
    EXPECT_TRUE(batch.AttributeCleared());
    EXPECT_FALSE(IsReadOnly());
    batch.Write(settings::kSound, false);
  }
  EXPECT_TRUE(IsReadOnly());
  EXPECT_FALSE(store_.Read(settings::kSound));
}

// With no file nothing is cleared, yet the first write creates it and closing the batch marks it
// read-only.
TEST_F(SettingsStoreTest, FirstWriteCreatesAFileThatEndsReadOnly) {
  {
    SettingsWriteBatch batch = store_.BeginWrite();
    EXPECT_FALSE(batch.AttributeCleared());
    batch.Write(settings::kRestart, "Wi-Fi 2");
  }
  EXPECT_EQ(FileBytes(), "[Setting]\r\nRestart=Wi-Fi 2\r\n");
  EXPECT_TRUE(IsReadOnly());
}

// The attribute is set after the batch has opened, so the write meets a read-only file and must
// fail without changing bytes or flag.
TEST_F(SettingsStoreTest, WriteToAReadOnlyFileFailsAndChangesNothing) {
  PutFile("[Setting]\r\nSound=1\r\n");
  {
    SettingsWriteBatch batch = store_.BeginWrite();
    ASSERT_TRUE(store_.SetReadOnly(true));
    try {
      batch.Write(settings::kSound, false);
      ADD_FAILURE() << "the write to a read-only file reported success";
    } catch (const SettingsError& error) {
      EXPECT_EQ(error.kind(), SettingsErrorKind::kWriteFailed);
    }
  }
  EXPECT_EQ(FileBytes(), "[Setting]\r\nSound=1\r\n");
  EXPECT_TRUE(IsReadOnly());
}

// The write before the throwing call is already in the file and the one after never runs; leaving
// by exception still restores read-only.
TEST_F(SettingsStoreTest, AttributeIsSetAgainWhenAnErrorLeavesTheBatch) {
  PutFile("");
  auto abandonedBatch = [&] {
    SettingsWriteBatch batch = store_.BeginWrite();
    batch.Write(settings::kSound, false);
    batch.WriteString(settings::kDevicesSection, "AA", "王");  // throws: not in CP1251
    batch.Write(settings::kDevices, true);
  };
  EXPECT_THROW(abandonedBatch(), SettingsError);
  EXPECT_TRUE(IsReadOnly());
  EXPECT_EQ(FileBytes(), "[Setting]\r\nSound=0\r\n");
}

TEST_F(SettingsStoreTest, WriteIntoAMissingFolderFails) {
  SettingsStore store(files_, dir_.File("Data") + "/Settings.ini", text::CodePage::Cp1251);
  SettingsWriteBatch batch = store.BeginWrite();
  try {
    batch.Write(settings::kSound, false);
    ADD_FAILURE() << "the write into a missing folder reported success";
  } catch (const SettingsError& error) {
    EXPECT_EQ(error.kind(), SettingsErrorKind::kWriteFailed);
  }
}

// Closing the inner batch must not set the attribute while the outer one is open; only the
// outermost close does.
TEST_F(SettingsStoreTest, NestedBatchLeavesTheFileWritableUntilTheOuterOneCloses) {
  PutFile("");
  {
    SettingsWriteBatch outer = store_.BeginWrite();
    {
      SettingsWriteBatch inner = store_.BeginWrite();
      EXPECT_TRUE(inner.AttributeCleared());
      inner.Write(settings::kHide, 1);
    }
    EXPECT_FALSE(IsReadOnly());
    outer.Write(settings::kSound, true);
  }
  EXPECT_TRUE(IsReadOnly());
  EXPECT_EQ(store_.Read(settings::kHide), 1);
}

// Both calls report false while there is no file to change and true once one exists.
TEST_F(SettingsStoreTest, AttributeControlReportsWhetherItChangedAnything) {
  EXPECT_FALSE(store_.SetReadOnly(true)) << "no file yet";
  EXPECT_FALSE(store_.MarkReadOnlyAtExit());
  PutFile("");
  EXPECT_TRUE(store_.MarkReadOnlyAtExit());
  EXPECT_TRUE(IsReadOnly());
  EXPECT_TRUE(store_.SetReadOnly(false));
  EXPECT_FALSE(IsReadOnly());
}

}  // namespace
}  // namespace qlx::storage
