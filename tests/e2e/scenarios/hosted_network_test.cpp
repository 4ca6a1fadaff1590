// The access point driven through the real windows, in both console languages: start, stop and
// refresh, the warnings of a refused start (among them a driver without a hosted network), and the
// restart of a wireless adapter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/support/quillox_scenario.h"
#include "texts/localized_texts.h"
#include "texts/shown_texts.h"
#include "texts/warning_messages.h"

namespace qlx::e2e {
namespace {

struct ConsoleCase {
  hostsim::Language console;
  const char* settingsLanguage;  // the interface follows the console's language
};

class HostedNetwork : public QuilloxScenario, public ::testing::WithParamInterface<ConsoleCase> {
 protected:
  bool English() const { return GetParam().console == hostsim::Language::English; }
  std::string Pick(const ui::LanguageText& text) const {
    return std::string(English() ? text.english : text.russian);
  }

  // Starts the program configured and stopped, with the monitor off so that only the test's own
  // actions read the host, and returns its main window.
  std::string LaunchConfigured() {
    if (English()) host->Control({"reset", "--lang", "en"});
    program->WriteSettings(std::string("[Setting]\r\nLanguage=") + GetParam().settingsLanguage +
                           "\r\nAuto-update=0\r\nDevices=1\r\n[Profile]\r\nFStart=0\r\nEdit=1\r\n");
    quillox_ = &Launch();
    const std::string window = WaitForMainWindow(*quillox_);
    if (!window.empty()) Ask({"wait", "--timeout", "20000", "--equals", "1", "visible", "--hwnd", window});
    return window;
  }

  // A button of the main window by the caption it has when the test starts.
  std::string Button(const std::string& window, const std::string& caption) {
    return Ask({"find", "--hwnd", window, "--child-class", "TButton", "--child-text", caption});
  }

  // Presses the Start/Stop button without waiting for its handler (a warning may open) and waits for
  // the caption it is expected to have afterwards.
  void Toggle(const std::string& button, const std::string& captionAfter) {
    Ask({"click", "--hwnd", button, "--post"});
    Ask({"wait", "--timeout", "20000", "--equals", captionAfter, "text", "--hwnd", button});
    Ask({"wait", "--timeout", "20000", "--equals", "1", "enabled", "--hwnd", button});
  }

  // Waits for a balloon with this title; it must be the newest one on screen and carry this text.
  void ExpectBalloon(const std::string& title, const std::string& text) {
    Ask({"wait", "--timeout", "10000", "--contains", "\t" + title + "\t", "balloons"});
    const std::vector<std::string> balloons = LinesOf(Ask({"balloons"}));
    ASSERT_FALSE(balloons.empty()) << "no balloon on screen";
    const std::vector<std::string> newest = FieldsOf(balloons.front());
    EXPECT_EQ(newest.at(1), title);
    EXPECT_EQ(newest.at(2), text) << title;
  }

  RunningProgram* quillox_ = nullptr;
};

TEST_P(HostedNetwork, StartStopAndRefresh) {
  const std::string window = LaunchConfigured();
  ASSERT_FALSE(window.empty());
  const std::string toggle = Button(window, "Start");
  const std::string refresh = Button(window, Pick({"Network", "Сеть"}));
  const std::string list = Ask({"find", "--hwnd", window, "--child-class", "SysListView32"});

  Toggle(toggle, "Stop");
  EXPECT_TRUE(host->State().started);
  EXPECT_EQ(Ask({"lv-bkcolor", "--hwnd", list}), "#FFFFFF");

  // Stopped from outside: the refresh button brings the window in line.
  host->Control({"set", "started=no"});
  Ask({"click", "--hwnd", refresh});
  EXPECT_EQ(Ask({"text", "--hwnd", toggle}), "Start");

  Toggle(toggle, "Stop");
  EXPECT_TRUE(host->State().started);
  Toggle(toggle, "Start");
  EXPECT_FALSE(host->State().started);
  EXPECT_EQ(Ask({"lv-bkcolor", "--hwnd", list}), "#EEEEEE");
  EXPECT_EQ(Ask({"lv-count", "--hwnd", list}), "0");
}

TEST_P(HostedNetwork, RefusedStartsShowTheirWarnings) {
  const std::string window = LaunchConfigured();
  ASSERT_FALSE(window.empty());
  const std::string toggle = Button(window, "Start");

  host->Control({"set", "rights=no"});
  EXPECT_EQ(WarningAfterClicking(*quillox_, toggle),
            std::vector<std::string>{Pick({"Run as Administrator !", "Запустите программу от имени Администратора"})});

  host->Control({"set", "rights=yes", "adapter=off"});
  EXPECT_EQ(WarningAfterClicking(*quillox_, toggle),
            (std::vector<std::string>{Pick({"Wi-Fi adapter no active.", "Wi-Fi адаптер выключен."}),
                                      Pick({"Switch on the Wi-Fi adapter and try again.",
                                            "Включите Wi-Fi адаптер и попытайтесь снова."})}));
  EXPECT_EQ(Ask({"text", "--hwnd", toggle}), "Start");

  // The adapter on, but its driver has no hosted network: the driver's answer is named instead.
  host->Control({"set", "adapter=on", "supported=no"});
  const ui::WarningLines driver = ui::WarningLinesOf(ui::WarningKind::DriverUnsupported);
  EXPECT_EQ(WarningAfterClicking(*quillox_, toggle), (std::vector<std::string>{Pick(driver.first), Pick(driver.second)}));
  EXPECT_EQ(Ask({"text", "--hwnd", toggle}), "Start");

  // Started from outside while the window still offers "Start": a second start only warns.
  host->Control({"set", "supported=yes", "started=yes"});
  EXPECT_EQ(WarningAfterClicking(*quillox_, toggle), std::vector<std::string>{Pick({"It was run", "Уже работает"})});
  EXPECT_EQ(Ask({"text", "--hwnd", toggle}), "Stop");
}

// The adapter list reads ipconfig after converting it from the system's console page to its ANSI
// page, as on Windows. The Wine here runs with English code pages (437 and 1252), in which a Russian
// console's adapter headers cannot exist, so this scenario runs with the English console only.
using AdapterRestart = HostedNetwork;

TEST_P(AdapterRestart, ReportsInABalloon) {
  const std::string window = LaunchConfigured();
  ASSERT_FALSE(window.empty());
  const std::string adapter = "Wi-Fi";
  // The side panel opens with the arrow at the top right, the first of the window's flat buttons.
  Ask({"click-at", "--hwnd", Ask({"find", "--hwnd", window, "--child-class", "QuilloxPanel", "--child-index", "0"}),
       "--at", "5,5"});
  const std::string restart = Button(window, "OK");
  Ask({"wait", "--timeout", "20000", "--equals", "1", "enabled", "--hwnd", restart});
  Ask({"combo-select", "--hwnd", window, "--child-class", "ComboBox", "--item", adapter});

  // Without rights Windows does not know the adapter; the balloon names the adapter and the cause.
  host->Control({"set", "rights=no"});
  Ask({"click", "--hwnd", restart});
  ExpectBalloon(Pick(ui::shown::adapter::kRestartFailedTitlePrefix) + adapter,
                Pick(ui::shown::adapter::kRestartFailedText));
  EXPECT_EQ(program->ReadSettings().value_or("").find("Restart="), std::string::npos);

  host->Control({"set", "rights=yes"});
  Ask({"click", "--hwnd", restart, "--post"});
  Ask({"wait", "--timeout", "20000", "--equals", "1", "enabled", "--hwnd", restart});
  // The success balloon has a title only (its text is one blank).
  ExpectBalloon(adapter + Pick(ui::shown::adapter::kRestartedTitleSuffix),
                std::string(ui::shown::kTitleOnlyBalloonText));
  for (const hostsim::Adapter& known : host->State().adapters) EXPECT_TRUE(known.enabled) << known.name;
  EXPECT_NE(program->ReadSettings().value_or("").find("Restart=" + adapter), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Console, HostedNetwork,
                         ::testing::Values(ConsoleCase{hostsim::Language::Russian, "Русский"},
                                           ConsoleCase{hostsim::Language::English, "English"}),
                         [](const ::testing::TestParamInfo<ConsoleCase>& info) {
                           return info.param.console == hostsim::Language::English ? std::string("English")
                                                                                  : std::string("Russian");
                         });

INSTANTIATE_TEST_SUITE_P(Console, AdapterRestart,
                         ::testing::Values(ConsoleCase{hostsim::Language::English, "English"}),
                         [](const ::testing::TestParamInfo<ConsoleCase>&) { return std::string("English"); });

}  // namespace
}  // namespace qlx::e2e
