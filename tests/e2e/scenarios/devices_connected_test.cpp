// Connected devices through the real windows, in both console languages: the clients the hosted
// network reports appear in the device list with their addresses and saved names, the Properties
// dialog renames a device in the list and the settings file, and a client that joins later is
// announced by a balloon titled with its name. Batch files of the tools' names planted in the data
// folder never run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/support/quillox_scenario.h"
#include "platform/win32/wide_text.h"
#include "texts/localized_texts.h"
#include "texts/shown_texts.h"

namespace qlx::e2e {
namespace {

using platform::win32::Widen;

// The phone has its address and a saved name; the laptop never gets an address, so its row shows
// the waiting text (and the dialog never asks the name service about it); the tablet joins later.
constexpr const char* kPhoneMac = "00:1a:2b:3c:4d:5e";
constexpr const char* kPhoneAddress = "192.168.137.45";
constexpr const char* kLaptopMac = "a4:5e:60:11:22:33";
constexpr const char* kTabletMac = "3c:5a:b4:01:02:03";
constexpr const char* kTabletAddress = "192.168.137.47";

// The status pictures of the list: no address yet, and an address with the Internet reachable.
constexpr const char* kNoAddressImage = "0";
constexpr const char* kAddressedOnlineImage = "1";

struct ConsoleCase {
  hostsim::Language console;
  const char* settingsLanguage;  // the interface follows the console's language
  // Names in the interface's language, so that the Russian run carries Cyrillic through the settings
  // file, the list and the balloon.
  const char* phoneName;
  const char* laptopName;
  const char* tabletName;
};

class ConnectedDevices : public QuilloxScenario, public ::testing::WithParamInterface<ConsoleCase> {
 protected:
  bool English() const { return GetParam().console == hostsim::Language::English; }
  std::string Pick(const ui::LanguageText& text) const {
    return std::string(English() ? text.english : text.russian);
  }

  // The access point already runs with the phone and the laptop connected, the monitor is on and the
  // phone and the tablet have saved names.
  std::string LaunchWithTwoClients() {
    if (English()) host->Control({"reset", "--lang", "en"});
    host->Control({"set", "started=yes"});
    host->Control({"client", "add", kPhoneMac, kPhoneAddress});
    host->Control({"client", "add", kLaptopMac, "-"});
    const ConsoleCase& names = GetParam();
    program->WriteSettings(std::string("[Setting]\r\nLanguage=") + names.settingsLanguage +
                           "\r\nAuto-update=1\r\nDevices=1\r\n[Profile]\r\nFStart=0\r\nEdit=1\r\n"
                           "[Devices]\r\n" +
                           kPhoneMac + "=" + names.phoneName + "\r\n" + kTabletMac + "=" + names.tabletName + "\r\n");
    // Batch files of the tools' names in the data folder, where the commands run, as a standard user
    // could put there: the elevated program must run the system's tools and never these.
    for (const char* tool : kPlantableTools) {
      std::ofstream batch(std::filesystem::path(Widen(program->DataFolder() + "\\" + tool + ".bat")), std::ios::binary);
      batch << "@echo planted>planted-" << tool << ".txt\r\n";
    }
    quillox_ = &Launch();
    const std::string window = WaitForMainWindow(*quillox_);
    if (!window.empty()) Ask({"wait", "--timeout", "20000", "--equals", "1", "visible", "--hwnd", window});
    return window;
  }

  // The planted batch files that ran.
  std::vector<std::string> PlantedToolsThatRan() const {
    std::vector<std::string> ran;
    for (const char* tool : kPlantableTools) {
      std::error_code error;
      if (std::filesystem::exists(Widen(program->DataFolder() + "\\planted-" + tool + ".txt"), error)) ran.push_back(tool);
    }
    return ran;
  }
  static constexpr const char* kPlantableTools[] = {"netsh", "ipconfig", "arp"};

  // Right-clicks the row and chooses the context menu's only item, "Properties"; returns the dialog
  // once it is on screen.
  std::string OpenPropertiesOf(const std::string& list, int row) {
    const std::vector<std::string> box = SplitWords(Ask({"lv-row-rect", "--hwnd", list, "--row", std::to_string(row)}));
    const int x = std::stoi(box.at(0)) + std::stoi(box.at(2)) / 2;
    const int y = std::stoi(box.at(1)) + std::stoi(box.at(3)) / 2;
    // Found by its resting caption, before opening gives it the device's name.
    const std::string dialog = Ask({"find", "--pid", quillox_->PidText(), "--caption",
                                    Pick(ui::FindLocalizedText(ui::WindowName::TForm5, ui::kWindowItself,
                                                               ui::TextProperty::Caption)->text)});
    Ask({"click-at", "--hwnd", list, "--at", std::to_string(x) + "," + std::to_string(y), "--button", "right"});
    Ask({"wait", "--equals", "1", "visible", "--class", "#32768"});
    // The menu runs its own loop on the program's thread and takes the keys posted there.
    Ask({"keys", "--hwnd", list, "Down", "Enter"});
    Ask({"wait", "--equals", "1", "visible", "--hwnd", dialog});
    return dialog;
  }

  static std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text + ' ') {
      if (c != ' ') {
        word += c;
      } else if (!word.empty()) {
        words.push_back(word);
        word.clear();
      }
    }
    return words;
  }

  // The device list's rows as [address, shown name]; the first column holds only the picture.
  std::vector<std::vector<std::string>> Rows(const std::string& list) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& record : LinesOf(Ask({"lv-rows", "--hwnd", list}))) {
      const std::vector<std::string> fields = FieldsOf(record);
      rows.push_back({fields.at(1), fields.at(2)});
    }
    return rows;
  }

  // The titles of the balloons on screen; each carries one blank as its text.
  std::vector<std::string> BalloonTitles() {
    std::vector<std::string> titles;
    for (const std::string& record : LinesOf(Ask({"balloons"}))) {
      const std::vector<std::string> fields = FieldsOf(record);
      titles.push_back(fields.at(1));
      EXPECT_EQ(fields.at(2), " ") << fields.at(1);
    }
    return titles;
  }

  RunningProgram* quillox_ = nullptr;
};

TEST_P(ConnectedDevices, ListedRenamedAndAnnounced) {
  const ConsoleCase& names = GetParam();
  const std::string window = LaunchWithTwoClients();
  ASSERT_FALSE(window.empty());
  const std::string list = Ask({"find", "--hwnd", window, "--child-class", "SysListView32"});
  const std::string waiting = Pick(ui::shown::devices::kWaitingForAddress);

  // The monitor's first tick fills the list in the hosted network's order.
  Ask({"wait", "--timeout", "20000", "--equals", "2", "lv-count", "--hwnd", list});
  EXPECT_EQ(Rows(list), (std::vector<std::vector<std::string>>{{ArpField(kPhoneAddress), names.phoneName},
                                                               {waiting, kLaptopMac}}));
  EXPECT_EQ(LinesOf(Ask({"lv-images", "--hwnd", list})),
            (std::vector<std::string>{kAddressedOnlineImage, kNoAddressImage}));

  // Properties of the laptop: the dialog shows its hardware address as name and address, and saves
  // the new name and type.
  const std::string dialog = OpenPropertiesOf(list, 1);
  EXPECT_EQ(Ask({"text", "--hwnd", dialog, "--caption-only"}),
            Pick(ui::shown::devices::kDialogCaptionPrefix) + kLaptopMac);
  const std::string nameField = Ask({"find", "--hwnd", dialog, "--child-class", "Edit"});
  EXPECT_EQ(Ask({"text", "--hwnd", nameField}), kLaptopMac);
  EXPECT_EQ(Driver({"find", "--hwnd", dialog, "--child-text", kLaptopMac}).exitCode, 0) << "address line";
  Ask({"set-text", "--hwnd", nameField, "--to", names.laptopName});
  const int phoneType = 2;
  Ask({"combo-select", "--hwnd", dialog, "--child-class", "ComboBox", "--item-index", std::to_string(phoneType)});
  Ask({"click", "--hwnd", dialog, "--child-class", "TButton", "--child-text",
       Pick(ui::FindLocalizedText(ui::WindowName::TForm5, "btn1", ui::TextProperty::Caption)->text)});
  Ask({"wait", "--equals", "0", "visible", "--hwnd", dialog});

  EXPECT_EQ(FieldsOf(Ask({"lv-rows", "--hwnd", list, "--row", "1"})).at(2), names.laptopName);
  const std::string settings = program->ReadSettings().value_or("");
  EXPECT_NE(settings.find(std::string(kLaptopMac) + "=" + names.laptopName), std::string::npos) << settings;
  EXPECT_NE(settings.find(std::string(kLaptopMac) + "=" + std::to_string(phoneType)), std::string::npos) << settings;
  // The first tick found its two clients already there: nothing was announced.
  EXPECT_EQ(BalloonTitles(), std::vector<std::string>{});

  // The tablet joins: the next tick lists it last and names it in the balloon.
  host->Control({"client", "add", kTabletMac, kTabletAddress});
  Ask({"wait", "--timeout", "20000", "--equals", "3", "lv-count", "--hwnd", list});
  EXPECT_EQ(Rows(list), (std::vector<std::vector<std::string>>{{ArpField(kPhoneAddress), names.phoneName},
                                                               {waiting, names.laptopName},
                                                               {ArpField(kTabletAddress), names.tabletName}}));
  const std::string title = std::string(names.tabletName) + Pick(ui::shown::devices::kNewDeviceTitleSuffix);
  Ask({"wait", "--timeout", "10000", "--contains", "\t" + title + "\t", "balloons"});

  EXPECT_EQ(BalloonTitles(), std::vector<std::string>{title});
  EXPECT_EQ(PlantedToolsThatRan(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Console, ConnectedDevices,
                         ::testing::Values(ConsoleCase{hostsim::Language::Russian, "Русский", "Телефон Ани",
                                                       "Ноутбук", "Планшет"},
                                           ConsoleCase{hostsim::Language::English, "English", "Anna's phone",
                                                       "Laptop", "Tablet"}),
                         [](const ::testing::TestParamInfo<ConsoleCase>& info) {
                           return info.param.console == hostsim::Language::English ? std::string("English")
                                                                                  : std::string("Russian");
                         });

}  // namespace
}  // namespace qlx::e2e
