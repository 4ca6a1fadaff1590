// Windows' Mobile hotspot through the real windows, on a PC whose driver has no hosted network, in
// both console languages: the first start's welcome and settings give the hotspot its name and key,
// Start turns it on, devices that join are listed with their names and addresses and announced, Stop
// turns it off, a hotspot switched off from outside is noticed, and every refusal warns why and
// leaves the hotspot off. The simulator's tethering library answers for the system's classes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "e2e/support/settings_dialog_scenario.h"
#include "texts/shown_texts.h"
#include "texts/warning_messages.h"

namespace qlx::e2e {
namespace {

constexpr const char* kPhoneMac = "00:1a:2b:3c:4d:5e";
constexpr const char* kPhoneAddress = "192.168.137.45";
constexpr const char* kTabletMac = "3c:5a:b4:01:02:03";
constexpr const char* kTabletAddress = "192.168.137.47";
constexpr const char* kTypedName = "Garden";
constexpr const char* kTypedKey = "Quillox2024";

struct ConsoleCase {
  const char* label;
  hostsim::Language console;
  ui::Language language;
  const char* settingsLanguage;
  const char* tabletName;
};

class MobileHotspot : public SettingsDialogScenario, public ::testing::WithParamInterface<ConsoleCase> {
 protected:
  std::string Pick(const ui::LanguageText& text) const {
    return std::string(GetParam().language == ui::Language::English ? text.english : text.russian);
  }
  std::vector<std::string> WarningOf(ui::WarningKind kind) const {
    const ui::WarningLines lines = ui::WarningLinesOf(kind);
    return {Pick(lines.first), Pick(lines.second)};
  }

  // A PC whose driver has no hosted network; its hotspot has the name Windows gave it.
  void PrepareHost() {
    if (GetParam().console == hostsim::Language::English) host->Control({"reset", "--lang", "en"});
    host->Control({"set", "supported=no"});
    host->Control({"hotspot", "name", "DESKTOP-7Q2 4711", "w8p3k9x2"});
  }

  // The program on that PC, configured before, with the monitor on and the device list shown.
  std::string LaunchConfigured(const std::string& moreSettings = {}) {
    PrepareHost();
    host->Control({"hotspot", "name", "QLX-Name", "12345678"});
    program->WriteSettings(std::string("[Setting]\r\nLanguage=") + GetParam().settingsLanguage +
                           "\r\nAuto-update=1\r\nDevices=1\r\n" + moreSettings +
                           "[Profile]\r\nFStart=0\r\nEdit=1\r\n[Devices]\r\n" + kTabletMac + "=" +
                           GetParam().tabletName + "\r\n");
    quillox_ = &Launch();
    const std::string window = WaitForMainWindow(*quillox_);
    if (!window.empty()) Ask({"wait", "--timeout", "20000", "--equals", "1", "visible", "--hwnd", window});
    return window;
  }

  std::string Toggle(const std::string& window) {
    return Ask({"find", "--hwnd", window, "--child-class", "TButton", "--child-text",
                std::string(ui::shown::status::kStart)});
  }
  void ClickAndWait(const std::string& button, std::string_view captionAfter) {
    Ask({"click", "--hwnd", button, "--post"});
    Ask({"wait", "--timeout", "40000", "--equals", std::string(captionAfter), "text", "--hwnd", button});
    Ask({"wait", "--timeout", "20000", "--equals", "1", "enabled", "--hwnd", button});
  }
  hostsim::HotspotState HotspotState() { return host->State().hotspot.state; }

  std::vector<std::vector<std::string>> Rows(const std::string& list) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& record : LinesOf(Ask({"lv-rows", "--hwnd", list}))) {
      const std::vector<std::string> fields = FieldsOf(record);
      rows.push_back({fields.at(1), fields.at(2)});
    }
    return rows;
  }

  RunningProgram* quillox_ = nullptr;
};

TEST_P(MobileHotspot, FirstStartNamesTheHotspotAndStartTurnsItOn) {
  const ConsoleCase& c = GetParam();
  PrepareHost();
  program->WriteSettings(std::string("[Setting]\r\nLanguage=") + c.settingsLanguage + "\r\n");
  RunningProgram& first = Launch();
  quillox_ = &first;
  const std::string welcomeCaption = CaptionOf(ui::WindowName::TForm4, std::string(ui::kWindowItself), c.language);
  Ask({"wait", "--timeout", "60000", "--equals", "1", "visible", "--pid", first.PidText(), "--caption",
       welcomeCaption});
  const std::string welcome = Ask({"find", "--pid", first.PidText(), "--caption", welcomeCaption});
  ASSERT_FALSE(welcome.empty()) << "a hotspot without a name of the program's is a first start to configure";
  const std::string dialog = SettingsDialog(first, c.language);
  Ask({"click", "--hwnd", ControlByCaption(welcome, ui::WindowName::TForm4, "btn1", c.language, "TButton"), "--post"});
  Ask({"wait", "--timeout", "20000", "--equals", "1", "visible", "--hwnd", dialog});

  const Fields fields = DialogFields(dialog);
  TypeInto(fields.name, kTypedName);
  TypeInto(fields.key, kTypedKey);
  TypeInto(fields.confirmation, kTypedKey);
  Ask({"wait", "--equals", kTypedKey, "text", "--hwnd", fields.confirmation});
  Ask({"click", "--hwnd", ControlByCaption(dialog, ui::WindowName::TForm3, "btnOK", c.language, "TButton"),
       "--post"});
  EXPECT_EQ(AnswerMessageBox(first), std::vector<std::string>{std::string(ui::shown::configuration::kSucceeded)});
  Ask({"wait", "--timeout", "20000", "--equals", "0", "visible", "--hwnd", dialog});
  const hostsim::HostState configured = host->State();
  EXPECT_EQ(configured.hotspot.ssid, std::string("QLX-") + kTypedName);
  EXPECT_EQ(configured.hotspot.key, kTypedKey);
  EXPECT_EQ(program->ReadSettings().value_or("").find(kTypedKey), std::string::npos) << "the key is never stored";

  const std::string window = WaitForMainWindow(first);
  ASSERT_FALSE(window.empty());
  Ask({"wait", "--timeout", "20000", "--equals", "1", "visible", "--hwnd", window});
  ClickAndWait(Toggle(window), ui::shown::status::kStop);
  EXPECT_EQ(HotspotState(), hostsim::HotspotState::On);
  EXPECT_FALSE(host->State().started) << "the hosted network is never started on this PC";
}

TEST_P(MobileHotspot, DevicesJoinAndLeaveAndAnOutsideStopIsNoticed) {
  const std::string window = LaunchConfigured();
  ASSERT_FALSE(window.empty());
  const std::string toggle = Toggle(window);
  const std::string list = Ask({"find", "--hwnd", window, "--child-class", "SysListView32"});
  ClickAndWait(toggle, ui::shown::status::kStop);
  ASSERT_EQ(HotspotState(), hostsim::HotspotState::On);

  // Two devices join, one after the other: the monitor lists them in the hotspot's order, named where
  // a name is saved, with their addresses, and the newcomer is announced.
  host->Control({"client", "add", kPhoneMac, kPhoneAddress});
  Ask({"wait", "--timeout", "30000", "--equals", "1", "lv-count", "--hwnd", list});
  host->Control({"client", "add", kTabletMac, kTabletAddress});
  Ask({"wait", "--timeout", "30000", "--equals", "2", "lv-count", "--hwnd", list});
  Ask({"wait", "--timeout", "30000", "--contains", ArpField(kTabletAddress), "lv-rows", "--hwnd", list});
  EXPECT_EQ(Rows(list), (std::vector<std::vector<std::string>>{{ArpField(kPhoneAddress), kPhoneMac},
                                                               {ArpField(kTabletAddress), GetParam().tabletName}}));
  const std::string title = std::string(GetParam().tabletName) + Pick(ui::shown::devices::kNewDeviceTitleSuffix);
  Ask({"wait", "--timeout", "10000", "--contains", "\t" + title + "\t", "balloons"});

  // Switched off from Windows' settings: the next tick shows the access point stopped.
  host->Control({"hotspot", "state", "off"});
  Ask({"wait", "--timeout", "30000", "--equals", std::string(ui::shown::status::kStart), "text", "--hwnd", toggle});

  // Started again and stopped from the window.
  ClickAndWait(toggle, ui::shown::status::kStop);
  EXPECT_EQ(HotspotState(), hostsim::HotspotState::On);
  ClickAndWait(toggle, ui::shown::status::kStart);
  EXPECT_EQ(HotspotState(), hostsim::HotspotState::Off);
  EXPECT_TRUE(host->State().hotspot.noConnectionsTimeout) << "Windows' switch-off is the user's again";
}

TEST_P(MobileHotspot, EveryRefusalWarnsWhyAndLeavesTheHotspotOff) {
  const std::string window = LaunchConfigured();
  ASSERT_FALSE(window.empty());
  const std::string toggle = Toggle(window);
  struct Refusal {
    std::vector<std::string> set;
    std::vector<std::string> undo;
    ui::WarningKind warning;
  };
  const Refusal refusals[] = {
      {{"hotspot", "profile", "none"}, {"hotspot", "profile", "internet"}, ui::WarningKind::HotspotNoInternetConnection},
      {{"hotspot", "next", "start", "status", "wifi-off"}, {}, ui::WarningKind::HotspotWiFiOff},
      {{"hotspot", "next", "start", "status", "in-progress"}, {}, ui::WarningKind::HotspotOperationInProgress},
      {{"hotspot", "next", "start", "status", "entitlement-failure"}, {}, ui::WarningKind::HotspotEntitlementCheckFailed},
      {{"hotspot", "capability", "group-policy"}, {"hotspot", "capability", "enabled"},
       ui::WarningKind::HotspotDisabledByGroupPolicy},
      {{"hotspot", "capability", "sku"}, {"hotspot", "capability", "enabled"}, ui::WarningKind::HotspotDisabledByEdition},
      {{"hotspot", "next", "start", "hresult", "0x80004005"}, {}, ui::WarningKind::HotspotFailed},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.set.back());
    host->Control(refusal.set);
    EXPECT_EQ(WarningAfterClicking(*quillox_, toggle), WarningOf(refusal.warning));
    EXPECT_EQ(Ask({"text", "--hwnd", toggle}), std::string(ui::shown::status::kStart));
    EXPECT_EQ(HotspotState(), hostsim::HotspotState::Off);
    if (!refusal.undo.empty()) host->Control(refusal.undo);
  }
  // With nothing in the way any more, the same button starts it.
  ClickAndWait(toggle, ui::shown::status::kStop);
  EXPECT_EQ(HotspotState(), hostsim::HotspotState::On);
}

// A hotspot switched on from Windows' settings before the program started shows as running with its
// devices; sleep mode then follows them, and the countdown opens once the last one has left.
TEST_P(MobileHotspot, AHotspotAlreadyOnShowsRunningAndSleepModeFollowsItsDevices) {
  PrepareHost();
  host->Control({"hotspot", "name", "QLX-Name", "12345678"});
  host->Control({"hotspot", "state", "on"});
  host->Control({"client", "add", kPhoneMac, kPhoneAddress});
  host->Control({"client", "add", kTabletMac, kTabletAddress});
  program->WriteSettings(std::string("[Setting]\r\nLanguage=") + GetParam().settingsLanguage +
                         "\r\nAuto-update=1\r\nDevices=1\r\nAction=1\r\n[Profile]\r\nFStart=0\r\nEdit=1\r\n"
                         "InfoMode=1\r\n");
  quillox_ = &Launch();
  const std::string window = WaitForMainWindow(*quillox_);
  ASSERT_FALSE(window.empty());
  // Stop once the first status answer is in: the hotspot runs.
  Ask({"wait", "--timeout", "30000", "find", "--hwnd", window, "--child-class", "TButton", "--child-text",
       std::string(ui::shown::status::kStop)});
  const std::string list = Ask({"find", "--hwnd", window, "--child-class", "SysListView32"});
  Ask({"wait", "--timeout", "30000", "--equals", "2", "lv-count", "--hwnd", list});

  // The sleep toggle (the flat button at the top left) keeps the window in the tray from now on.
  Ask({"click-at", "--hwnd", window, "--at", "19,19"});
  Ask({"wait", "--timeout", "20000", "--equals", "0", "visible", "--hwnd", window});
  host->Control({"client", "clear"});
  std::string countdown;
  for (int i = 0; i < 300 && countdown.empty(); ++i) {
    for (const std::string& record : LinesOf(Ask({"list", "--pid", quillox_->PidText(), "--class", "QuilloxForm"}))) {
      const std::vector<std::string> fields = FieldsOf(record);
      if (fields.at(0) != window && Ask({"visible", "--hwnd", fields.at(0)}) == "1") countdown = fields.at(0);
    }
    if (countdown.empty()) Sleep(100);
  }
  ASSERT_FALSE(countdown.empty()) << "no countdown after the last device left the hotspot";
  EXPECT_EQ(LinesOf(Driver({"children", "--hwnd", countdown, "--child-class", "TButton"}).out).size(), 2u)
      << "the countdown has its two buttons";
  // Cancel (its second button) ends sleep mode and brings the window back.
  Ask({"click", "--hwnd", Ask({"find", "--hwnd", countdown, "--child-class", "TButton", "--child-index", "1"}),
       "--post"});
  Ask({"wait", "--timeout", "20000", "--equals", "1", "visible", "--hwnd", window});
  EXPECT_EQ(HotspotState(), hostsim::HotspotState::On) << "sleep mode never touches the hotspot itself";
}

// Windows never finishes the start: the window keeps answering while the program waits on its own
// thread, and at the bound the user is told, with the hotspot left off.
TEST_P(MobileHotspot, AStartWindowsNeverFinishesEndsAtItsBoundWithTheWindowAnswering) {
  const std::string window = LaunchConfigured();
  ASSERT_FALSE(window.empty());
  const std::string toggle = Toggle(window);
  host->Control({"hotspot", "next", "start", "hang"});
  Ask({"click", "--hwnd", toggle, "--post"});
  ExpectAnswersWithinASecond(window, 10000, "of the main window while the hotspot's start hangs");
  EXPECT_EQ(AnswerWarning(*quillox_), WarningOf(ui::WarningKind::HotspotTimedOut));
  Ask({"wait", "--timeout", "20000", "--equals", "1", "enabled", "--hwnd", toggle});
  EXPECT_EQ(Ask({"text", "--hwnd", toggle}), std::string(ui::shown::status::kStart));
  EXPECT_EQ(HotspotState(), hostsim::HotspotState::Off);
}

INSTANTIATE_TEST_SUITE_P(Console, MobileHotspot,
                         ::testing::Values(ConsoleCase{"Russian", hostsim::Language::Russian, ui::Language::Russian,
                                                       "Русский", "Планшет"},
                                           ConsoleCase{"English", hostsim::Language::English, ui::Language::English,
                                                       "English", "Tablet"}),
                         [](const ::testing::TestParamInfo<ConsoleCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace qlx::e2e
