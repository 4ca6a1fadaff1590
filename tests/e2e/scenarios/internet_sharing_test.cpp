// Internet sharing under Wine, in both languages, each on the code pages of a system in that language:
// the choice shows in the side panel, and choosing a connection while the network runs goes to the
// system's real sharing manager. Wine has none that works, so the program must say that sharing is
// not available and keep the network running.
//
// The cases named "RussianSystem" run in a ctest entry of their own under a Russian locale (see
// tests/e2e/CMakeLists.txt): the Russian console's adapter names are read in its OEM code page.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/support/program_copy.h"
#include "e2e/support/quillox_scenario.h"
#include "texts/language.h"
#include "texts/shown_texts.h"
#include "texts/warning_messages.h"

namespace qlx::e2e {
namespace {

struct SharingCase {
  const char* label;
  hostsim::Language console;
  UINT ansiCodePage;
  const char* settingsLanguage;
  ui::Language language;
  const char* connection;  // the wired connection of that system's console
  friend void PrintTo(const SharingCase& c, std::ostream* out) { *out << c.label; }
};

const SharingCase kCases[] = {
    {"EnglishSystem", hostsim::Language::English, 1252, "English", ui::Language::English, "Ethernet"},
    {"RussianSystem", hostsim::Language::Russian, 1251, "Русский", ui::Language::Russian,
     "Подключение по локальной сети"},
};

class InternetSharing : public QuilloxScenario, public ::testing::WithParamInterface<SharingCase> {
 protected:
  std::string Pick(const ui::LanguageText& text) const { return std::string(text.Pick(GetParam().language)); }
};

TEST_P(InternetSharing, ChoiceShowsAndAMissingSharingManagerLeavesTheNetworkRunning) {
  const SharingCase& c = GetParam();
  ASSERT_EQ(GetACP(), c.ansiCodePage) << "run this case through its ctest entry, which sets the locale";
  if (c.console == hostsim::Language::English) host->Control({"reset", "--lang", "en"});
  program->WriteSettings(std::string("[Setting]\r\nLanguage=") + c.settingsLanguage +
                         "\r\nAuto-update=0\r\nDevices=1\r\n[Profile]\r\nFStart=0\r\nEdit=1\r\n");
  RunningProgram& quillox = Launch();
  const std::string window = WaitForMainWindow(quillox);
  ASSERT_FALSE(window.empty());
  Ask({"wait", "--timeout", "20000", "--equals", "1", "visible", "--hwnd", window});

  const std::string toggle = Ask({"find", "--hwnd", window, "--child-class", "TButton", "--child-text", "Start"});
  Ask({"click", "--hwnd", toggle, "--post"});
  Ask({"wait", "--timeout", "20000", "--equals", "Stop", "text", "--hwnd", toggle});
  Ask({"wait", "--timeout", "20000", "--equals", "1", "enabled", "--hwnd", toggle});
  ASSERT_TRUE(host->State().started);

  // The side panel opens with the arrow at the top right, the first of the window's flat buttons.
  Ask({"click-at", "--hwnd", Ask({"find", "--hwnd", window, "--child-class", "QuilloxPanel", "--child-index", "0"}),
       "--at", "5,5"});
  const std::string label = Ask({"find", "--hwnd", window, "--child-text", Pick({"Sharing:", "Раздача:"})});
  Ask({"wait", "--timeout", "20000", "--equals", "1", "visible", "--hwnd", label});
  // The adapter list comes first (inside the panel's frame), the sharing list after it.
  const std::string choice = Ask({"find", "--hwnd", window, "--child-class", "ComboBox", "--child-index", "1"});
  Ask({"wait", "--timeout", "20000", "--equals", "1", "visible", "--hwnd", choice});
  const std::vector<std::string> items = LinesOf(Ask({"combo-items", "--hwnd", choice}));
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.front(), Pick({"off", "выкл."}));
  EXPECT_EQ(Ask({"combo-selected", "--hwnd", choice}), "0");

  Ask({"combo-select", "--hwnd", choice, "--item", c.connection, "--post"});
  const ui::WarningLines unavailable = ui::WarningLinesOf(ui::WarningKind::SharingUnavailable);
  EXPECT_EQ(AnswerWarning(quillox),
            (std::vector<std::string>{Pick(unavailable.first), Pick(unavailable.second)}));

  // The network runs on, and the Internet row says the devices get no Internet through the PC.
  EXPECT_TRUE(host->State().started);
  EXPECT_EQ(Ask({"text", "--hwnd", toggle}), "Stop");
  EXPECT_FALSE(Ask({"find", "--hwnd", window, "--child-text", Pick(ui::shown::status::kInternetNotShared)}).empty());
  EXPECT_EQ(Ask({"combo-selected", "--hwnd", choice, "--text"}), c.connection);
  const std::string settings = program->ReadSettings().value_or("");
  EXPECT_EQ(IniValue(settings, "Setting", "Sharing"), std::optional<std::string>(c.connection)) << settings;
}

INSTANTIATE_TEST_SUITE_P(Systems, InternetSharing, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SharingCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace qlx::e2e
