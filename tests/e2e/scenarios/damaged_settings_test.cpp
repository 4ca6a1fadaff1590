// A damaged Data\Settings.ini at start: the program either starts with what it can read of the file
// (the defaults for what it cannot) and stays usable, or says which data folder refused it and ends.
// Either way the user's file keeps its bytes: the program writes nothing at a start and an exit
// without a change, and a file it could not read it never replaces. At its exit the program leaves a
// file it used read-only.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/startup_failure.h"
#include "e2e/support/settings_dialog_scenario.h"
#include "e2e/support/shown_captions.h"
#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"
#include "texts/shown_texts.h"

namespace qlx::e2e {
namespace {

using platform::win32::ScopedHandle;
using platform::win32::Widen;

enum class Damage {
  RandomBytes,             // no INI text at all
  Utf16OfOddLength,        // a byte-order mark, whole UTF-16 units, and one byte more
  TenMegabytes,            // a file grown large, its settings at the very end
  DirectoryInItsPlace,     // a folder named Settings.ini
  LockedByAnotherProcess,  // a good file that another process holds open without sharing
};

struct DamagedCase {
  const char* label;
  Damage damage;
  // What the program does: starts speaking this language, or (none) shows the data-folder message.
  std::optional<ui::Language> startsIn;
  friend void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.label; }
};

const DamagedCase kCases[] = {
    {"RandomBytes", Damage::RandomBytes, ui::Language::English},
    {"Utf16OfOddLength", Damage::Utf16OfOddLength, ui::Language::Russian},
    {"TenMegabytes", Damage::TenMegabytes, ui::Language::Russian},
    {"DirectoryInItsPlace", Damage::DirectoryInItsPlace, std::nullopt},
    {"LockedByAnotherProcess", Damage::LockedByAnotherProcess, std::nullopt},
};

// Settings whose effect shows at once: the windows speak Russian (the default is English).
constexpr const char* kRussianSettings = "[Setting]\r\nLanguage=Русский\r\n[Profile]\r\nFStart=0\r\n";

std::string Utf16Le(const std::string& utf8) {
  const std::wstring wide = Widen(utf8);
  return std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
}

std::string RandomBytes(size_t count) {
  std::mt19937 generator(20240611);  // fixed, so a failure can be looked at again
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes(count, '\0');
  for (char& b : bytes) b = static_cast<char>(byte(generator));
  return bytes;
}

// Ten megabytes of comment lines in UTF-8 with its mark, then the settings: every read must go
// through all of it.
std::string TenMegabytesEndingInSettings() {
  const std::string line = "; " + std::string(96, 'x') + "\r\n";
  std::string bytes = "\xEF\xBB\xBF";
  bytes.reserve(10 * 1024 * 1024 + 256);
  while (bytes.size() < 10 * 1024 * 1024) bytes += line;
  return bytes + kRussianSettings;
}

std::optional<std::string> FileBytes(const std::string& path) {
  std::ifstream in(std::filesystem::path(Widen(path)), std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void PutFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(std::filesystem::path(Widen(path)), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << "cannot write " << path;
}

bool ReadOnly(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

class DamagedSettings : public SettingsDialogScenario, public ::testing::WithParamInterface<DamagedCase> {
 protected:
  // Puts the damage in place; returns the bytes that must still be there when the program has gone
  // (for the folder: those of a file inside it).
  std::string PutDamage(const DamagedCase& c) {
    const std::string path = program->SettingsPath();
    std::string bytes;
    switch (c.damage) {
      case Damage::RandomBytes:
        bytes = RandomBytes(4096);
        break;
      case Damage::Utf16OfOddLength:
        bytes = "\xFF\xFE" + Utf16Le(kRussianSettings) + "\x5B";
        break;
      case Damage::TenMegabytes:
        bytes = TenMegabytesEndingInSettings();
        break;
      case Damage::DirectoryInItsPlace:
        EXPECT_TRUE(CreateDirectoryW(Widen(path).c_str(), nullptr)) << "cannot make " << path;
        bytes = "kept inside";
        PutFile(InsideTheFolder(), bytes);
        return bytes;
      case Damage::LockedByAnotherProcess:
        bytes = "\xFF\xFE" + Utf16Le(kRussianSettings);
        PutFile(path, bytes);
        // Held by this test program, a process other than the one under test, with no sharing.
        lock_.Reset(CreateFileW(Widen(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
        EXPECT_TRUE(lock_) << "cannot lock " << path << " (error " << GetLastError() << ")";
        return bytes;
    }
    PutFile(path, bytes);
    return bytes;
  }

  std::string InsideTheFolder() const { return program->SettingsPath() + "\\inside.txt"; }

  // The tray menu's last item, "Exit": the menu runs its own loop on the program's thread and takes
  // the keys posted there; Up from no selection lands on the last item.
  void ExitThroughTrayMenu(const RunningProgram& quillox, const std::string& window) {
    Ask({"tray", "right-click", "--pid", quillox.PidText()});
    Ask({"wait", "--timeout", "20000", "--equals", "1", "visible", "--pid", quillox.PidText(), "--class", "#32768"});
    Ask({"keys", "--hwnd", window, "Up", "Enter"});
  }

  ScopedHandle lock_;
};

TEST_P(DamagedSettings, StartsOrSaysSoAndKeepsTheFile) {
  const DamagedCase& c = GetParam();
  const std::string path = program->SettingsPath();
  const std::string before = PutDamage(c);
  RunningProgram& quillox = Launch();

  if (c.startsIn) {
    const std::string window = WaitForMainWindow(quillox);
    ASSERT_FALSE(window.empty());
    Ask({"wait", "--timeout", "30000", "--equals", "1", "visible", "--hwnd", window});
    ExpectCaptions(ui::WindowName::TForm1, ControlTexts(window), *c.startsIn);
    // Usable: Start starts the network.
    const std::string toggle = Ask({"find", "--hwnd", window, "--child-class", "TButton", "--child-text",
                                    std::string(ui::shown::status::kStart)});
    Ask({"click", "--hwnd", toggle, "--post"});
    Ask({"wait", "--timeout", "30000", "--equals", std::string(ui::shown::status::kStop), "text", "--hwnd", toggle});
    EXPECT_TRUE(host->State().started);

    ExitThroughTrayMenu(quillox, window);
    const std::optional<DWORD> exitCode = quillox.WaitForExit(60000);
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end through its tray menu";
    EXPECT_EQ(*exitCode, 0u);
    EXPECT_EQ(FileBytes(path), std::optional<std::string>(before)) << "the file was rewritten";
    EXPECT_TRUE(ReadOnly(path)) << "the program leaves the file it used read-only";
    return;
  }

  // The message names the data folder, in the system's language (an English one here).
  const app::StartupFailureMessage expected =
      app::SettingsFileFailureMessage(program->DataFolder(), app::MessageLanguage::English);
  std::vector<std::string> shown;
  for (const std::string& text : AnswerMessageBox(quillox)) shown.push_back(ComparableText(text));
  EXPECT_EQ(shown, std::vector<std::string>{ComparableRowText(expected.text)});
  const std::optional<DWORD> exitCode = quillox.WaitForExit(30000);
  ASSERT_TRUE(exitCode.has_value()) << "the program did not end after its message";
  EXPECT_EQ(*exitCode, 1u);

  lock_.Reset();
  if (c.damage == Damage::DirectoryInItsPlace) {
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(Widen(path))));
    EXPECT_EQ(FileBytes(InsideTheFolder()), std::optional<std::string>(before));
    EXPECT_FALSE(ReadOnly(path)) << "the folder was made read-only";
  } else {
    EXPECT_EQ(FileBytes(path), std::optional<std::string>(before)) << "the file it could not read was rewritten";
    EXPECT_FALSE(ReadOnly(path)) << "the file it could not read was made read-only";
  }
}

INSTANTIATE_TEST_SUITE_P(AtStart, DamagedSettings, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) {
                           return std::string(info.param.label);
                         });

}  // namespace
}  // namespace qlx::e2e
