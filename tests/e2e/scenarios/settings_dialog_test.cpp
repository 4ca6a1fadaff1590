// The settings dialog opened from the main window: Apply switches the language of every window at
// once; Cancel undoes an option's immediate effect; the start with Windows adds, rewrites and removes
// the program's value in the machine-wide Run key, read back with reg.exe as an administrator would.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/support/console_program.h"
#include "e2e/support/folder_rights.h"
#include "e2e/support/settings_dialog_scenario.h"
#include "e2e/support/shown_captions.h"
#include "hostednet/cmd_quote.h"
#include "ui/layout/screen_sizes.h"
#include "texts/localized_texts.h"
#include "texts/shown_texts.h"

namespace qlx::e2e {
namespace {

using ui::Language;
using ui::WindowName;

// The host is configured as the settings file says, so Apply finds nothing to configure and asks
// nothing of the network.
constexpr const char* kName = "Office";
constexpr const char* kKey = "Office2024";
// SHA-256 of kKey, worked out independently of the program.
constexpr const char* kKeyDigest = "074a159c33cd037f0193b30a7d30673d288bb36c7ab034b3f6f8c09b665da206";

constexpr const char* kRunKey = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t kRunKeyPath[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kRunValue = "Quillox";
constexpr wchar_t kRunValueName[] = L"Quillox";

struct WindowBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowBox&, const WindowBox&) = default;
  friend std::ostream& operator<<(std::ostream& out, const WindowBox& b) {
    return out << b.x << "," << b.y << " " << b.width << "x" << b.height;
  }
};

WindowBox ParseWindowBox(const std::string& text) {
  std::istringstream in(text);
  WindowBox box;
  in >> box.x >> box.y >> box.width >> box.height;
  return box;
}

class SettingsDialog : public SettingsDialogScenario {
 protected:
  void SetUp() override {
    SettingsDialogScenario::SetUp();
    RemoveRunValue();  // one left by a scenario that was cut short
  }
  void TearDown() override {
    SettingsDialogScenario::TearDown();
    // The Run key belongs to the whole Wine prefix: no later scenario may find the value.
    RemoveRunValue();
  }
  static void RemoveRunValue() {
    RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kRunKeyPath, kRunValueName);
  }

  // Starts the program in English, configured and stopped, with the device list shown and the
  // monitor off, and returns its main window once shown.
  std::string LaunchConfigured() {
    host->Control({"reset", "--lang", "en"});
    host->Control({"configure", "--ssid", std::string(hostednet::kNetworkNamePrefix) + kName, "--key", kKey});
    program->WriteSettings(std::string("[Setting]\r\nLanguage=English\r\nDevices=1\r\nAuto-update=0\r\n"
                                       "[Profile]\r\nFStart=0\r\nEdit=1\r\nSSID=") +
                           kName + "\r\nPas=" + kKeyDigest + "\r\n");
    quillox_ = &Launch();
    const std::string window = WaitForMainWindow(*quillox_);
    if (!window.empty()) Ask({"wait", "--timeout", "20000", "--equals", "1", "visible", "--hwnd", window});
    return window;
  }

  std::string Control(const std::string& dialog, const std::string& control, Language language,
                      const std::string& windowClass = {}) {
    return ControlByCaption(dialog, WindowName::TForm3, control, language, windowClass);
  }

  // The Run value's data as reg.exe shows it; nothing when reg.exe finds no such value.
  std::optional<std::string> RunValueShownByReg() {
    const ConsoleRun reg = RunConsoleProgram("reg.exe", {"query", kRunKey, "/v", kRunValue});
    if (reg.exitCode != 0) return std::nullopt;
    // "    Quillox    REG_SZ    <data>"
    for (const std::string& line : LinesOf(reg.output)) {
      const size_t type = line.find("REG_SZ");
      if (line.find(kRunValue) == std::string::npos || type == std::string::npos) continue;
      const size_t data = line.find_first_not_of(' ', type + 6);
      return data == std::string::npos ? std::string() : line.substr(data);
    }
    ADD_FAILURE() << "reg.exe found the value but showed no data:\n" << reg.output;
    return std::string();
  }

  RunningProgram* quillox_ = nullptr;
};

TEST_F(SettingsDialog, ApplySwitchesTheLanguageAndCancelUndoesTheListOption) {
  const std::string window = LaunchConfigured();
  ASSERT_FALSE(window.empty());
  const std::string dialog = OpenSettings(*quillox_, window, Language::English, true);
  ASSERT_FALSE(dialog.empty());
  const std::string fieldsName = Ask({"text", "--hwnd", DialogFields(dialog).name});
  EXPECT_EQ(fieldsName, kName) << "the dialog shows the name the system has";

  // Choosing the language changes nothing yet; Apply switches every caption of both windows.
  const std::string language = Ask({"find", "--hwnd", dialog, "--child-class", "ComboBox", "--child-text",
                                    std::string(ui::kEnglishValue)});
  Ask({"combo-select", "--hwnd", language, "--item", std::string(ui::kRussianValue)});
  ExpectCaptions(WindowName::TForm3, ControlTexts(dialog), Language::English);
  const std::string apply = Control(dialog, "btnApply", Language::English, "TButton");
  Ask({"click", "--hwnd", apply, "--post"});
  Ask({"wait", "--timeout", "20000", "--equals", CaptionOf(WindowName::TForm3, "btnApply", Language::Russian),
       "text", "--hwnd", apply});

  ExpectCaptions(WindowName::TForm1, ControlTexts(window), Language::Russian);
  ExpectCaptions(WindowName::TForm3, ControlTexts(dialog), Language::Russian);
  EXPECT_EQ(Ask({"text", "--hwnd", dialog, "--caption-only"}),
            CaptionOf(WindowName::TForm3, std::string(ui::kWindowItself), Language::Russian));
  std::vector<std::string> headers;
  for (const std::string& column : LinesOf(Ask({"lv-columns", "--hwnd", window, "--child-class", "SysListView32"}))) {
    headers.push_back(FieldsOf(column).back());
  }
  std::vector<std::string> sleepActions;
  for (const ui::LocalizedTextRow& row : ui::LocalizedTextsOf(WindowName::TForm3)) {
    if (row.control == "cbb2" && row.property == ui::TextProperty::ListItem) {
      sleepActions.emplace_back(row.text.Pick(Language::Russian));
    }
  }
  const std::string sleepList = Ask({"find", "--hwnd", dialog, "--child-class", "ComboBox", "--child-text",
                                     sleepActions.front()});
  EXPECT_EQ(LinesOf(Ask({"combo-items", "--hwnd", sleepList})), sleepActions);
  for (int column : {1, 2}) {
    const ui::LocalizedTextRow* row =
        ui::FindLocalizedText(WindowName::TForm1, "lv1", ui::TextProperty::ColumnCaption, column);
    ASSERT_NE(row, nullptr);
    ASSERT_GT(headers.size(), static_cast<size_t>(column));
    EXPECT_EQ(headers[column], row->text.russian);
  }
  EXPECT_EQ(IniValue(program->ReadSettings().value_or(""), "Setting", "Language"),
            std::optional<std::string>(ui::kRussianValue));

  // Unticking "Show connected devices" hides the list at once and moves the window to stay centred;
  // Cancel puts both back.
  const std::string list = Ask({"find", "--hwnd", window, "--child-class", "SysListView32"});
  const WindowBox before = ParseWindowBox(Ask({"rect", "--hwnd", window, "--part", "window"}));
  ASSERT_EQ(Ask({"visible", "--hwnd", list}), "1");
  const std::string showList = Control(dialog, "chk2", Language::Russian, "Button");
  ASSERT_EQ(Ask({"checked", "--hwnd", showList}), "1");
  Ask({"click", "--hwnd", showList});
  EXPECT_EQ(Ask({"visible", "--hwnd", list}), "0");
  const ui::ScreenSizes sizes = ui::ScreenSizesFor(CurrentDesktop().width, CurrentDesktop().height);
  const WindowBox compact = ParseWindowBox(Ask({"rect", "--hwnd", window, "--part", "window"}));
  EXPECT_EQ(compact.y, before.y + ui::TopShiftFor(CurrentDesktop().height));
  EXPECT_EQ(ParseWindowBox(Ask({"rect", "--hwnd", window, "--part", "client"})).height, sizes.ShortHeight);

  Ask({"click", "--hwnd", Control(dialog, "btnClose", Language::Russian, "TButton"), "--post"});
  Ask({"wait", "--timeout", "20000", "--equals", "0", "visible", "--hwnd", dialog});
  EXPECT_EQ(Ask({"visible", "--hwnd", list}), "1");
  EXPECT_EQ(ParseWindowBox(Ask({"rect", "--hwnd", window, "--part", "window"})), before);
  EXPECT_EQ(Ask({"checked", "--hwnd", showList}), "1");
  EXPECT_EQ(IniValue(program->ReadSettings().value_or(""), "Setting", "Devices"), std::optional<std::string>("1"));
}

TEST_F(SettingsDialog, StartWithWindowsWritesAndRemovesTheRunValue) {
  const std::string window = LaunchConfigured();
  ASSERT_FALSE(window.empty());
  ASSERT_TRUE(GiveProtectedAccessList(program->Folder(), kInstalledFolderRights));
  const std::string path = program->ExecutablePath();
  std::string dialog = OpenSettings(*quillox_, window, Language::English, true);
  ASSERT_FALSE(dialog.empty());
  const std::string autoRun = Control(dialog, "chk5", Language::English, "Button");
  const std::string shown = Control(dialog, "rb1", Language::English, "Button");
  const std::string hidden = Control(dialog, "rb2", Language::English, "Button");
  const std::string apply = Control(dialog, "btnApply", Language::English, "TButton");
  EXPECT_EQ(Ask({"checked", "--hwnd", autoRun}), "0");
  // The start mode only counts with the start with Windows ticked.
  EXPECT_EQ(Ask({"enabled", "--hwnd", hidden}), "0");

  Ask({"click", "--hwnd", autoRun});
  EXPECT_EQ(Ask({"enabled", "--hwnd", hidden}), "1");
  EXPECT_EQ(Ask({"checked", "--hwnd", shown}), "1");
  Ask({"click", "--hwnd", apply});
  EXPECT_EQ(RunValueShownByReg(), "\"" + path + "\"");

  // Another start mode rewrites the value.
  Ask({"click", "--hwnd", hidden});
  Ask({"click", "--hwnd", apply});
  EXPECT_EQ(RunValueShownByReg(), "\"" + path + "\" runhide");
  // The settings file mirrors the start mode only when the dialog next loads the options.
  EXPECT_EQ(IniValue(program->ReadSettings().value_or(""), "AutoRun", "Hide"), std::nullopt);
  Ask({"click", "--hwnd", Control(dialog, "btnClose", Language::English, "TButton"), "--post"});
  Ask({"wait", "--timeout", "20000", "--equals", "0", "visible", "--hwnd", dialog});
  EXPECT_EQ(IniValue(program->ReadSettings().value_or(""), "AutoRun", "Hide"), std::optional<std::string>("1"));

  // Opened again, the dialog shows the value it finds; unticked and applied, the value goes.
  dialog = OpenSettings(*quillox_, window, Language::English, true);
  ASSERT_FALSE(dialog.empty());
  EXPECT_EQ(Ask({"checked", "--hwnd", autoRun}), "1");
  EXPECT_EQ(Ask({"checked", "--hwnd", hidden}), "1");
  Ask({"click", "--hwnd", autoRun});
  EXPECT_EQ(Ask({"enabled", "--hwnd", hidden}), "0");
  Ask({"click", "--hwnd", apply});
  EXPECT_EQ(RunValueShownByReg(), std::nullopt);
  // Without the value the mirror is left as it was.
  EXPECT_EQ(IniValue(program->ReadSettings().value_or(""), "AutoRun", "Hide"), std::optional<std::string>("1"));
}

TEST_F(SettingsDialog, AProgramInAFolderEveryoneMayChangeIsNotStartedWithWindows) {
  const std::string window = LaunchConfigured();
  ASSERT_FALSE(window.empty());
  ASSERT_TRUE(GiveProtectedAccessList(program->Folder(), kOpenFolderRights));
  const std::string dialog = OpenSettings(*quillox_, window, Language::English, true);
  ASSERT_FALSE(dialog.empty());
  const std::string autoRun = Control(dialog, "chk5", Language::English, "Button");
  Ask({"click", "--hwnd", autoRun});
  Ask({"click", "--hwnd", Control(dialog, "btnApply", Language::English, "TButton")});

  EXPECT_EQ(RunValueShownByReg(), std::nullopt);
  EXPECT_EQ(Ask({"checked", "--hwnd", autoRun}), "0");
  const std::string title(ui::shown::autorun::kUnprotectedTitle.english);
  Ask({"wait", "--timeout", "10000", "--contains", "\t" + title + "\t", "balloons"});
  // The folder goes back to what the other scenarios expect of it.
  EXPECT_TRUE(GiveProtectedAccessList(program->Folder(), kInstalledFolderRights));
}

}  // namespace
}  // namespace qlx::e2e
