// The settings store on the real Windows file system, and its files side by side with the Windows
// profile functions, which wrote and read this file in earlier versions and may still be used by hand.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_file_system.h"
#include "storage/settings_store.h"
#include "support/temp_dir.h"
#include "text/code_page.h"

namespace qlx::storage {
namespace {

using platform::win32::Narrow;
using platform::win32::ScopedHandle;
using platform::win32::Widen;

// Fixture: a fresh temporary folder holding Settings.ini, the Win32 file system, and a store on
// the system's ANSI page, plus helpers that look at the file through Win32 and the profile
// functions.
class SettingsStoreWineTest : public ::testing::Test {
 protected:
  std::wstring WidePath() const { return Widen(path_); }
  // Returns false when the file is missing as well as when the attribute is clear.
  bool HasReadOnlyAttribute() const {
    const DWORD attributes = GetFileAttributesW(WidePath().c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
  }
  // Gives <missing> when the file cannot be read, so a failed comparison shows it.
  std::string FileBytes() { return files_.ReadFile(path_).value_or("<missing>"); }
  // An ASSERT inside this helper ends only the helper, not the calling test.
  void PutFile(std::string_view bytes) { ASSERT_TRUE(files_.WriteFile(path_, bytes)); }

  // Returns every name in the temporary folder except . and .., as a sorted set, so tests can
  // demand that the settings file stands alone.
  std::set<std::string> FolderEntries() const {
    std::set<std::string> names;
    WIN32_FIND_DATAW found{};
    const platform::win32::ScopedFind search(FindFirstFileW(Widen(dir_.File("*")).c_str(), &found));
    if (!search) return names;
    do {
      const std::wstring name = found.cFileName;
      if (name != L"." && name != L"..") names.insert(Narrow(name));
    } while (FindNextFileW(search.get(), &found));
    return names;
  }

  // The Windows reader's view of a key, as UTF-8.
  std::string ProfileStringA(const char* section, const char* key, const char* defaultValue) const {
    // The path is encoded to the ANSI page for the A function and the answer decoded back; values
    // longer than the buffer come back cut short.
    char buffer[1024] = {};
    GetPrivateProfileStringA(section, key, defaultValue, buffer, sizeof buffer,
                             text::EncodeFromUtf8(path_, ansi_).c_str());
    return text::DecodeToUtf8(buffer, ansi_);
  }
  std::wstring ProfileStringW(const wchar_t* section, const wchar_t* key) const {
    wchar_t buffer[1024] = {};
    GetPrivateProfileStringW(section, key, L"<none>", buffer, 1024, WidePath().c_str());
    return buffer;
  }

  // A text that needs the system's ANSI page beyond ASCII.
  std::string AnsiSample() const {
    // The Russian text needs Cyrillic; a system whose ANSI page lacks it gets a Latin text with
    // accents instead.
    return text::CanEncode("Русский", ansi_) ? "Русский" : "Café déjà";
  }

  testing::TempDir dir_;
  platform::win32::Win32FileSystem files_;
  std::string path_ = dir_.File("Settings.ini");
  // Uses GetACP's page, or Cp1252 when CodePageFromNumber does not know that number.
  text::CodePage ansi_ = text::CodePageFromNumber(GetACP()).value_or(text::CodePage::Cp1252);
  // Declared last because it is built from files_, path_ and ansi_, and members initialize in
  // declaration order.
  SettingsStore store_{files_, path_, ansi_};
};

TEST_F(SettingsStoreWineTest, ReadOnlyAttributeBlocksWritesAndComesBackAfterEachBatch) {
  {
    // The first batch creates the file, and leaving the batch sets the read-only attribute.
    SettingsWriteBatch batch = store_.BeginWrite();
    batch.Write(settings::kSound, true);
  }
  ASSERT_TRUE(HasReadOnlyAttribute());

  {
    // BeginWrite clears the attribute so that the batch can replace the file.
    SettingsWriteBatch batch = store_.BeginWrite();
    EXPECT_TRUE(batch.AttributeCleared());
    EXPECT_FALSE(HasReadOnlyAttribute());
    // Someone else sets the attribute again in the middle of the batch.
    ASSERT_TRUE(SetFileAttributesW(WidePath().c_str(), FILE_ATTRIBUTE_READONLY));
    try {
      // With the attribute set again, the write must throw kWriteFailed instead of reporting
      // success.
      batch.Write(settings::kSound, false);
      ADD_FAILURE() << "a write to a read-only file reported success";
    } catch (const SettingsError& error) {
      EXPECT_EQ(error.kind(), SettingsErrorKind::kWriteFailed);
    }
  }
  // Leaving the failed batch restores the attribute, and the file still holds the first batch's
  // Sound=1, byte for byte.
  EXPECT_TRUE(HasReadOnlyAttribute());
  EXPECT_TRUE(store_.Read(settings::kSound));
  EXPECT_EQ(FileBytes(), "[Setting]\r\nSound=1\r\n");
}

TEST_F(SettingsStoreWineTest, ReplacingTheFileLeavesNoTemporaryFileBehind) {
  {
    // Three writes in one batch, one of them a device entry.
    SettingsWriteBatch batch = store_.BeginWrite();
    batch.Write(settings::kLanguage, "English");
    batch.Write(settings::kAction, 1);
    batch.WriteString(settings::kDevicesSection, "00:11:22:33:44:55", "Phone");
  }
  // Only the settings file may remain, so any temporary file used for the replacement must be
  // gone.
  EXPECT_EQ(FolderEntries(), std::set<std::string>{"Settings.ini"});
  EXPECT_EQ(store_.Read(settings::kAction), 1);
}

TEST_F(SettingsStoreWineTest, FileHeldOpenByAnotherProgramFailsTheWriteAndStaysWhole) {
  PutFile("[Setting]\r\nSound=1\r\n");
  struct Lock {
    const char* name;
    DWORD share;  // what the other program lets others do while it holds the file
  };
  // A reader that shares for reading only and one that shares nothing must each make the write
  // fail.
  for (const Lock& lock : {Lock{"shared for reading only", FILE_SHARE_READ}, Lock{"not shared", 0}}) {
    SCOPED_TRACE(lock.name);
    // Reads without FILE_SHARE_WRITE or FILE_SHARE_DELETE in both cases.
    ScopedHandle other(
        CreateFileW(WidePath().c_str(), GENERIC_READ, lock.share, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(other);
    {
      SettingsWriteBatch batch = store_.BeginWrite();
      try {
        batch.Write(settings::kSound, false);
        ADD_FAILURE() << "a write to a locked file reported success";
      } catch (const SettingsError& error) {
        EXPECT_EQ(error.kind(), SettingsErrorKind::kWriteFailed);
      }
    }
    // Closes the other handle before the file is read back and the folder listed.
    other.Reset();
    EXPECT_EQ(FileBytes(), "[Setting]\r\nSound=1\r\n");
    EXPECT_EQ(FolderEntries(), std::set<std::string>{"Settings.ini"});
  }
}

TEST_F(SettingsStoreWineTest, FileWrittenByTheProfileFunctionsReadsTheSame) {
  const std::string sample = AnsiSample();
  const std::wstring widePath = WidePath();
  // The W and A profile functions each write part of the file, including Setting/Restart as the
  // sample's ANSI bytes.
  ASSERT_TRUE(WritePrivateProfileStringW(L"Setting", L"Language", Widen(sample).c_str(), widePath.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(L"Setting", L"Auto-update", L"0", widePath.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(L"Setting", L"Action", L"-1", widePath.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(L"Devices", L"00:11:22:33:44:55", L"My phone", widePath.c_str()));
  const std::string narrowPath = text::EncodeFromUtf8(path_, ansi_);
  // The section is written as lower-case types, but the store reads it below as Types.
  ASSERT_TRUE(WritePrivateProfileStringA("types", "00:11:22:33:44:55", "4", narrowPath.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringA("Setting", "Restart",
                                         text::EncodeFromUtf8(sample, ansi_).c_str(), narrowPath.c_str()));

  EXPECT_EQ(store_.Read(settings::kLanguage), sample);
  // Auto-update was written as 0, so it reads false.
  EXPECT_FALSE(store_.Read(settings::kAutoUpdate));
  EXPECT_EQ(store_.Read(settings::kAction), -1);
  EXPECT_EQ(store_.ReadString("Devices", "00:11:22:33:44:55", "No"), "My phone");
  EXPECT_EQ(store_.ReadInteger("Types", "00:11:22:33:44:55", 0), 4);
  EXPECT_EQ(store_.Read(settings::kRestart), sample);
  EXPECT_TRUE(store_.Read(settings::kSound)) << "a key Windows never wrote gives its default";
}

TEST_F(SettingsStoreWineTest, ValuesTheStoreWroteReadBackThroughTheProfileFunctions) {
  const std::string sample = AnsiSample();
  // Start from a file Windows wrote, so the two writers meet in one file.
  ASSERT_TRUE(WritePrivateProfileStringW(L"Profile", L"SSID", L"Home", WidePath().c_str()));
  {
    SettingsWriteBatch batch = store_.BeginWrite();
    batch.Write(settings::kLanguage, sample);
    batch.Write(settings::kAction, 1);
    batch.Write(settings::kSound, false);
    batch.Write(settings::kShowPas, true);
    batch.Write(settings::kSsid, "Cafe net");
    batch.Write(settings::kFStart, false);
    // Types gets a negative value and a device that has no name in Devices.
    batch.WriteInteger(settings::kTypesSection, "00:11:22:33:44:55", -1);
    batch.WriteInteger(settings::kTypesSection, "66:77:88:99:AA:BB", 6);
    // The value itself holds " = ", which must come back whole.
    batch.WriteString(settings::kDevicesSection, "00:11:22:33:44:55", sample + " = phone");
  }
  const std::string narrowPath = text::EncodeFromUtf8(path_, ansi_);
  // No written key uses 77, so a missing key shows as 77.
  auto profileInt = [&](const char* section, const char* key) {
    return static_cast<int>(GetPrivateProfileIntA(section, key, 77, narrowPath.c_str()));
  };
  EXPECT_EQ(ProfileStringA("Setting", "Language", "<none>"), sample);
  EXPECT_EQ(profileInt("Setting", "Action"), 1);
  EXPECT_EQ(profileInt("Setting", "Sound"), 0);
  EXPECT_EQ(profileInt("Setting", "ShowPas"), 1);
  EXPECT_EQ(ProfileStringA("Profile", "SSID", "<none>"), "Cafe net");
  EXPECT_EQ(profileInt("Profile", "FStart"), 0);
  EXPECT_EQ(ProfileStringA("Types", "00:11:22:33:44:55", "<none>"), "-1");
  // Section and key are in other cases than the store wrote, yet the profile functions must still
  // find the entry.
  EXPECT_EQ(profileInt("types", "66:77:88:99:aa:bb"), 6);
  EXPECT_EQ(ProfileStringA("Devices", "00:11:22:33:44:55", "<none>"), sample + " = phone");
  // This device was written only in Types, so Devices must not hold it.
  EXPECT_EQ(ProfileStringA("Devices", "66:77:88:99:AA:BB", "<none>"), "<none>");
}

TEST_F(SettingsStoreWineTest, UnicodeFileIsSharedBothWays) {
  // A file holding only the UTF-16LE byte order mark.
  PutFile("\xFF\xFE");
  ASSERT_TRUE(WritePrivateProfileStringW(L"Devices", L"AA:BB", L"王小明", WidePath().c_str()));
  // The store must give the UTF-16 text back as UTF-8.
  EXPECT_EQ(store_.ReadString("Devices", "AA:BB", "No"), "王小明");
  {
    SettingsWriteBatch batch = store_.BeginWrite();
    batch.WriteString("Devices", "CC:DD", "Пётр");
    batch.WriteString("Devices", "AA:BB", "王");
  }
  EXPECT_EQ(ProfileStringW(L"Devices", L"CC:DD"), L"Пётр");
  EXPECT_EQ(ProfileStringW(L"Devices", L"AA:BB"), L"王");
  // The store's rewrite keeps the mark at the start of the file.
  EXPECT_EQ(FileBytes().substr(0, 2), "\xFF\xFE");
}

TEST_F(SettingsStoreWineTest, LayoutVariantsReadAsTheProfileFunctionsReadThem) {
  // Each layout is a case the profile functions settle their own way. The cases are name case,
  // spaces, LF-only and CR-only line ends, a missing final line end, repeated keys and sections, =
  // inside a value, empty values, a UTF-8 mark, comments, a key before any section, and an
  // unclosed header.
  const std::vector<std::string> files = {
      "[SETTING]\r\nlanguage=English\r\n[Devices]\r\nAA=x\r\n",
      "  [ Setting ]  \r\n  Language  =   Deutsch  \r\n",
      "[Setting]\nLanguage=LF only\nSound=0\n",
      "[Setting]\r\nSound=0\r\nLanguage=no final line end",
      "[Setting]\r\nLanguage=first\r\nLanguage=second\r\n",
      "[Setting]\r\nLanguage=first section\r\n[Other]\r\nK=1\r\n[Setting]\r\nSound=later\r\n",
      "[Setting]\r\n\r\nLanguage=a=b\r\n\r\n",
      "[Setting]\r\nLanguage=\r\n",
      "\xEF\xBB\xBF[Setting]\r\nLanguage=with mark\r\n",
      "[Setting]\rLanguage=CR only\rSound=0\r",
      "[Setting]\r\n;Language=commented\r\nSound=1\r\n[Other]\r\n K\t=\tx y\t\r\n",
      "Language=before any section\r\n[Setting]\r\n[Other\r\nK=unclosed header\r\n",
  };
  // Names in mixed case, and Setting/K, which shows where the line after the unclosed header is
  // read to belong.
  const std::vector<std::pair<const char*, const char*>> keys = {
      {"Setting", "Language"}, {"setting", "SOUND"}, {"Devices", "aa"}, {"Other", "K"}, {"Setting", "K"}};
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    PutFile(file);
    for (const auto& [section, key] : keys) {
      SCOPED_TRACE(std::string(section) + "/" + key);
      EXPECT_EQ(store_.ReadString(section, key, "<none>"), ProfileStringA(section, key, "<none>"));
    }
  }
}

}  // namespace
}  // namespace qlx::storage
