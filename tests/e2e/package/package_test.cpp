// The release packages as a user meets them. The installer, run silently, puts the program into
// Program Files with its shortcuts, its Apps & features entry and the start-up value its settings
// dialog reads back as on; the installed program runs against the simulated console; a second
// install over a running program ends it and keeps the user's settings; the silent uninstall ends the
// running program and leaves nothing but those settings. The portable zip runs from a folder whose
// path holds a blank and Cyrillic letters, started from another working directory, and keeps its
// settings beside it.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/package/machine_state.h"
#include "e2e/package/process_tree.h"
#include "e2e/support/desktop_process.h"
#include "e2e/support/folder_rights.h"
#include "e2e/support/program_copy.h"
#include "e2e/support/settings_dialog_scenario.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/wide_text.h"
#include "settings/autorun/protected_program.h"
#include "state_path.h"
#include "support/win32/uidriver_client.h"

namespace qlx::e2e {
namespace {

using platform::win32::Widen;
using ui::Language;
using ui::WindowName;

const std::string kDeclaredVersion = QLX_DECLARED_VERSION;
const std::string kUninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quillox";
const std::string kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr unsigned kInstallerLimitMs = 180000;

// What ships, as the build staged it; the installer adds its uninstaller.
const std::vector<std::string> kShippedFiles = {
    "Data\\L.avi", "Data\\R.avi", "LICENSE.txt", "Quillox.exe", "README.txt", "connect.dll",
};

std::string StagedFile(const std::string& name) {
  return hostsim::WindowsPathForUnixPath(QLX_E2E_PACKAGE_STAGE) + "\\" + name;
}

class Packages : public SettingsDialogScenario {
 protected:
  // Between the installer's runs no program of the scenario is on the desktop; the fixture keeps it up.
  void SetUp() override {
    SettingsDialogScenario::SetUp();
    EnsureDesktop();
  }

  // Runs a command line as the system would (the installer, or the uninstall string of Apps &
  // features) on the scenario's desktop, where the program's window is, and waits for all it started.
  TreeRun RunToTheEnd(const std::wstring& commandLine) {
    EnsureDesktop();
    return RunProcessTree(commandLine, CurrentDesktop().name, Widen(WorkFolder()), kInstallerLimitMs);
  }

  // How long a run took, in the test's results (the figures of the installer under Wine).
  void RecordSeconds(const std::string& what, const TreeRun& run) {
    std::ostringstream seconds;
    seconds << std::fixed << std::setprecision(2) << run.seconds;
    RecordProperty(what + "_seconds", seconds.str());
    std::cout << what << ": " << seconds.str() << " s\n";
  }

  TreeRun Install(const std::string& what, const std::vector<std::string>& options) {
    std::wstring commandLine = testing::QuoteArgument(Widen(hostsim::WindowsPathForUnixPath(QLX_E2E_SETUP)));
    for (const std::string& option : options) commandLine += L" " + Widen(option);
    const TreeRun run = RunToTheEnd(commandLine);
    RecordSeconds(what, run);
    return run;
  }

  // The running program's settings dialog, opened from its main window: whether "Run with Windows"
  // and "Minimize to tray" are ticked, and the network name it shows (the simulated console's).
  struct DialogState {
    std::string startWithWindows;
    std::string minimizeToTray;
    std::string networkName;
  };
  DialogState ReadSettingsDialog(const RunningProgram& running, const std::string& mainWindow) {
    const std::string dialog = OpenSettings(running, mainWindow, Language::English, false);
    if (dialog.empty()) return {};
    DialogState state;
    state.startWithWindows =
        Ask({"checked", "--hwnd", ControlByCaption(dialog, WindowName::TForm3, "chk5", Language::English, "Button")});
    state.minimizeToTray =
        Ask({"checked", "--hwnd", ControlByCaption(dialog, WindowName::TForm3, "rb2", Language::English, "Button")});
    state.networkName = Ask({"text", "--hwnd", DialogFields(dialog).name});
    Ask({"click", "--hwnd", ControlByCaption(dialog, WindowName::TForm3, "btnClose", Language::English, "TButton"),
         "--post"});
    Ask({"wait", "--timeout", "20000", "--equals", "0", "visible", "--hwnd", dialog});
    return state;
  }

  // Starts a program and waits until its main window is on screen; its handle.
  std::string StartAndShow(RunningProgram& running) {
    const std::string window = WaitForMainWindow(running);
    if (!window.empty()) Ask({"wait", "--timeout", "30000", "--equals", "1", "visible", "--hwnd", window});
    return window;
  }
};

TEST_F(Packages, InstallUpgradeAndUninstall) {
  const std::string folder = ProgramFilesFolder() + "\\Quillox";
  const std::string program = folder + "\\Quillox.exe";
  const std::string settings = folder + "\\Data\\Settings.ini";
  const std::string startMenuShortcut = CommonStartMenuProgramsFolder() + "\\Quillox.lnk";
  const std::string desktopShortcut = PublicDesktopFolder() + "\\Quillox.lnk";
  ASSERT_FALSE(PathExists(folder)) << "an earlier run left an install in this prefix";
  ASSERT_FALSE(MachineKeyExists(kUninstallKey)) << "an earlier run left an install in this prefix";
  host->Control({"configure", "--ssid", "QLX-Workshop", "--key", "workshop-key"});
  // The folder is there already, and every user may change it (as one made by hand under C:\ is).
  std::error_code made;
  std::filesystem::create_directories(std::filesystem::path(Widen(folder)), made);
  ASSERT_FALSE(made) << "cannot make " << folder;
  ASSERT_TRUE(GiveProtectedAccessList(folder, kOpenFolderRights));
  platform::win32::Win32FileSystem files;
  ASSERT_FALSE(settings::OnlyAdministratorsMayChangeProgram(files, program));

  // A silent install that starts the program with Windows, hidden in the tray.
  const TreeRun install = Install("install", {"/S", "/STARTWITHWINDOWS=hidden"});
  ASSERT_TRUE(install.ended) << "the installer did not end within " << kInstallerLimitMs << " ms";
  ASSERT_EQ(install.exitCode, 0ul);
  std::vector<std::string> installed = kShippedFiles;
  installed.push_back("Uninstall.exe");
  std::sort(installed.begin(), installed.end());
  EXPECT_EQ(FilesBelow(folder), installed);
  for (const std::string& file : kShippedFiles) {
    const std::optional<std::string> bytes = FileBytes(folder + "\\" + file);
    EXPECT_TRUE(bytes && bytes == FileBytes(StagedFile(file))) << file << " is not the staged one";
  }
  EXPECT_EQ(ShortcutTarget(startMenuShortcut), program);
  EXPECT_EQ(ShortcutTarget(desktopShortcut), program);
  // The installer took the folder from the other users: the program's own check now lets it start
  // with Windows.
  EXPECT_TRUE(settings::OnlyAdministratorsMayChangeProgram(files, program));

  const std::string uninstaller = "\"" + folder + "\\Uninstall.exe\"";
  struct Entry {
    const char* value;
    std::string expected;
  };
  const Entry entries[] = {
      {"DisplayName", "Quillox"},
      {"DisplayVersion", kDeclaredVersion},
      {"Publisher", "Quillox"},
      {"DisplayIcon", program + ",0"},
      {"InstallLocation", folder},
      {"UninstallString", uninstaller},
      {"QuietUninstallString", uninstaller + " /S"},
  };
  for (const Entry& entry : entries) {
    EXPECT_EQ(MachineText(kUninstallKey, entry.value), entry.expected) << entry.value;
  }
  // The size in KiB of what was installed.
  unsigned long bytes = 0;
  for (const std::string& file : installed) bytes += static_cast<unsigned long>(FileBytes(folder + "\\" + file).value_or("").size());
  const std::optional<unsigned long> estimated = MachineNumber(kUninstallKey, "EstimatedSize");
  ASSERT_TRUE(estimated.has_value());
  EXPECT_GE(*estimated, bytes / 1024);
  EXPECT_LE(*estimated, bytes / 1024 + installed.size());
  EXPECT_EQ(MachineText(kRunKey, "Quillox"), "\"" + program + "\" runhide");

  // The installed program runs against the simulated console, and its settings dialog reads the
  // start-up value back as on, hidden in the tray.
  RunningProgram& first = LaunchAt(program);
  const std::string window = StartAndShow(first);
  ASSERT_FALSE(window.empty());
  const DialogState dialog = ReadSettingsDialog(first, window);
  EXPECT_EQ(dialog.startWithWindows, "1");
  EXPECT_EQ(dialog.minimizeToTray, "1");
  EXPECT_EQ(dialog.networkName, "Workshop");

  // The user's settings as they stand now, with a device name of theirs.
  SetFileAttributesW(Widen(settings).c_str(), FILE_ATTRIBUTE_NORMAL);
  WriteSettingsFile(settings, ReadSettingsFile(settings).value_or("") + "\r\n[Devices]\r\n02:1a:2b:3c:4d:5e=Kitchen tablet\r\n");
  const std::optional<std::string> userSettings = FileBytes(settings);
  ASSERT_TRUE(userSettings.has_value());

  // Installing again over the running program ends it and keeps the settings and the choices.
  const TreeRun upgrade = Install("upgrade", {"/S"});
  ASSERT_TRUE(upgrade.ended);
  EXPECT_EQ(upgrade.exitCode, 0ul);
  EXPECT_EQ(first.WaitForExit(0), 0ul) << "the installer left the program running";
  EXPECT_EQ(FileBytes(settings), userSettings);
  EXPECT_EQ(IniValue(ReadSettingsFile(settings).value_or(""), "Devices", "02:1a:2b:3c:4d:5e"), "Kitchen tablet");
  EXPECT_EQ(MachineText(kRunKey, "Quillox"), "\"" + program + "\" runhide");
  EXPECT_EQ(ShortcutTarget(desktopShortcut), program);

  // The silent uninstall, as Apps & features runs it, with the program running.
  RunningProgram& second = LaunchAt(program);
  ASSERT_FALSE(StartAndShow(second).empty());
  const std::optional<std::string> quietUninstall = MachineText(kUninstallKey, "QuietUninstallString");
  ASSERT_TRUE(quietUninstall.has_value());
  const TreeRun uninstall = RunToTheEnd(Widen(*quietUninstall));
  RecordSeconds("uninstall", uninstall);
  ASSERT_TRUE(uninstall.ended) << "the uninstaller did not end within " << kInstallerLimitMs << " ms";
  EXPECT_EQ(uninstall.exitCode, 0ul);
  EXPECT_EQ(second.WaitForExit(0), 0ul) << "the uninstaller left the program running";
  EXPECT_EQ(FilesBelow(folder), std::vector<std::string>{"Data\\Settings.ini"}) << "only the user's settings stay";
  EXPECT_EQ(FileBytes(settings), userSettings);
  EXPECT_FALSE(PathExists(startMenuShortcut));
  EXPECT_FALSE(PathExists(desktopShortcut));
  EXPECT_EQ(MachineText(kRunKey, "Quillox"), std::nullopt);
  EXPECT_FALSE(MachineKeyExists(kUninstallKey));

  // The prefix is shared with the scenarios after this one.
  EXPECT_TRUE(RemoveFolderTree(folder));
}

TEST_F(Packages, PortableZipRunsFromAFolderWithABlankAndCyrillicLetters) {
  // Everything inside one folder named for the release, nothing loose.
  const std::string zipFolder = std::string("Quillox-") + kDeclaredVersion;
  std::vector<std::string> zipped = kShippedFiles;
  for (std::string& file : zipped) file = zipFolder + "\\" + file;
  EXPECT_EQ(FilesBelow(hostsim::WindowsPathForUnixPath(QLX_E2E_UNPACKED_ZIP)), zipped);
  const std::string unpacked = hostsim::WindowsPathForUnixPath(QLX_E2E_UNPACKED_ZIP) + "\\" + zipFolder;
  const std::string folder = WorkFolder() + "\\Мои программы\\Quillox " + kDeclaredVersion;
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(Widen(folder)), error);
  ASSERT_FALSE(error) << "cannot make " << folder;
  std::filesystem::copy(std::filesystem::path(Widen(unpacked)), std::filesystem::path(Widen(folder)),
                        std::filesystem::copy_options::recursive, error);
  ASSERT_FALSE(error) << "cannot copy the unpacked zip into " << folder << ": " << error.message();
  host->Control({"configure", "--ssid", "QLX-Cottage", "--key", "cottage-key"});

  // Started from another working directory, as a shortcut with its own "Start in" or a command prompt
  // elsewhere starts it. That directory has a Data folder of its own, with settings in Russian, which
  // the program must neither read nor write: its Data is the one beside it.
  const std::string elsewhere = WorkFolder() + "\\Elsewhere";
  std::filesystem::create_directories(std::filesystem::path(Widen(elsewhere + "\\Data")), error);
  ASSERT_FALSE(error) << "cannot make " << elsewhere;
  WriteSettingsFile(elsewhere + "\\Data\\Settings.ini", "[Setting]\r\nLanguage=Русский\r\n[Profile]\r\nFStart=0\r\n");
  const std::optional<std::string> decoy = FileBytes(elsewhere + "\\Data\\Settings.ini");
  ASSERT_TRUE(decoy.has_value());

  EnsureDesktop();
  DWORD startError = ERROR_SUCCESS;
  platform::win32::ScopedProcess started =
      StartOnDesktop(testing::QuoteArgument(Widen(folder + "\\Quillox.exe")), CurrentDesktop().name,
                     Widen(elsewhere).c_str(), 0, startError);
  ASSERT_TRUE(started.process) << "cannot start the unpacked program (error " << startError << ")";
  const DWORD pid = GetProcessId(started.process.get());
  RunningProgram quillox(std::move(started.process), pid);
  struct EndedWithTheTest {
    RunningProgram& program;
    ~EndedWithTheTest() { program.Kill(); }
  } endedWithTheTest{quillox};

  const std::string window = StartAndShow(quillox);
  ASSERT_FALSE(window.empty());
  // The console commands ran with their output files in this folder's Data, and the dialog speaks
  // English, not the Russian of the working directory's settings.
  EXPECT_EQ(ReadSettingsDialog(quillox, window).networkName, "Cottage");
  EXPECT_TRUE(PathExists(folder + "\\Data\\Settings.ini"));
  EXPECT_EQ(FilesBelow(elsewhere), std::vector<std::string>{"Data\\Settings.ini"})
      << "the program wrote into its working directory";
  EXPECT_EQ(FileBytes(elsewhere + "\\Data\\Settings.ini"), decoy) << "the program changed the working directory's settings";
}

}  // namespace
}  // namespace qlx::e2e
