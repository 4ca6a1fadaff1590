// The first start on a host whose hosted network was never configured, in both console languages,
// each on the code pages of a system in that language: the welcome window leads to the settings
// dialog; the name and key typed there configure the hosted network (the name carries characters cmd
// would act on, and the numero sign, which only the Russian ANSI code page holds); Start then starts
// the network, and the next start of the program goes straight to its main window, whose settings
// dialog reads the name and key back from the system.
//
// Wine takes a process's code pages from the Unix locale it was started in, and the program and the
// commands it runs inherit them from this test program. So the cases named "RussianSystem" run in a
// ctest entry of their own, started with LC_ALL=ru_RU.UTF-8 (ANSI 1251, OEM 866); the others run
// with en_US.UTF-8 (1252, 437). See tests/e2e/CMakeLists.txt.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/support/settings_dialog_scenario.h"
#include "hostednet/cmd_quote.h"
#include "texts/neutral_texts.h"
#include "texts/shown_texts.h"

namespace qlx::e2e {
namespace {

// What the user types: '&' and '%' reach netsh only if the command line escapes them for cmd, and
// the key is long enough to be taken.
constexpr const char* kTypedName = "a&b%c№";
constexpr const char* kTypedKey = "Quillox2024";
// SHA-256 of kTypedKey, worked out independently of the program.
constexpr const char* kTypedKeyDigest = "c71581797d2f0fa11a6f9a5f614011b59b4633b12608b1bb186c84f46e8df7f0";

struct FirstStartCase {
  const char* label;  // "RussianSystem" cases run under the Russian locale (see above)
  hostsim::Language console;
  UINT ansiCodePage;                    // of the system the case stands for
  std::optional<std::string> settings;  // the settings file before the first start; none: no file at all
  ui::Language language;                // the interface language that follows from it
  bool deviceListShown;                 // the option as that file (or its absence) has it
  // The name as the field keeps it: the numero sign is the Russian code page's 0xB9, and a page
  // without it has the field's check remove it.
  const char* acceptedName;
  friend void PrintTo(const FirstStartCase& c, std::ostream* out) { *out << c.label; }
};

const FirstStartCase kCases[] = {
    // A Russian PC's first start: no settings file yet, so the program makes one in its ANSI code page.
    {"RussianSystem", hostsim::Language::Russian, 1251, std::nullopt, ui::Language::English, false, "a&b%c№"},
    {"EnglishSystem", hostsim::Language::English, 1252,
     "[Setting]\r\nLanguage=English\r\nDevices=1\r\n[Profile]\r\nFStart=1\r\n", ui::Language::English, true,
     "a&b%c"},
};

class FirstStart : public SettingsDialogScenario, public ::testing::WithParamInterface<FirstStartCase> {};

TEST_P(FirstStart, WelcomeLeadsToTheSettingsThatConfigureTheNetwork) {
  const FirstStartCase& c = GetParam();
  ASSERT_EQ(GetACP(), c.ansiCodePage) << "this case needs the code pages of its system; run it through its "
                                         "ctest entry, which sets the locale Wine takes them from";
  if (c.console == hostsim::Language::English) host->Control({"reset", "--lang", "en"});
  host->Control({"set", "configured=no"});
  if (c.settings) program->WriteSettings(*c.settings);

  RunningProgram& first = Launch();
  const std::string welcomeCaption = CaptionOf(ui::WindowName::TForm4, std::string(ui::kWindowItself), c.language);
  Ask({"wait", "--timeout", "60000", "--equals", "1", "visible", "--pid", first.PidText(), "--caption",
       welcomeCaption});
  const std::string welcome = Ask({"find", "--pid", first.PidText(), "--caption", welcomeCaption});
  ASSERT_FALSE(welcome.empty());
  const std::string dialog = SettingsDialog(first, c.language);
  Ask({"click", "--hwnd", ControlByCaption(welcome, ui::WindowName::TForm4, "btn1", c.language, "TButton"), "--post"});
  Ask({"wait", "--timeout", "20000", "--equals", "1", "visible", "--hwnd", dialog});
  EXPECT_EQ(Ask({"visible", "--hwnd", welcome}), "0");

  // Nothing configured: the fields show their placeholders, and no marker is up yet.
  const Fields fields = DialogFields(dialog);
  ASSERT_FALSE(fields.name.empty());
  EXPECT_EQ(Ask({"text", "--hwnd", fields.name}), ui::kNetworkNamePlaceholder);
  EXPECT_EQ(Ask({"text", "--hwnd", fields.key}), ui::kKeyPlaceholder);
  EXPECT_EQ(Ask({"text", "--hwnd", fields.confirmation}), ui::kKeyPlaceholder);
  EXPECT_EQ(ShownMarkers(dialog, c.language), std::vector<std::string>{});

  TypeInto(fields.name, kTypedName);
  EXPECT_EQ(Ask({"wait", "--equals", c.acceptedName, "text", "--hwnd", fields.name}), c.acceptedName);
  TypeInto(fields.key, kTypedKey);
  TypeInto(fields.confirmation, kTypedKey);
  Ask({"wait", "--equals", kTypedKey, "text", "--hwnd", fields.confirmation});
  EXPECT_EQ(ShownMarkers(dialog, c.language), std::vector<std::string>{});

  // OK configures the network; the program says so in a message box that must be answered.
  Ask({"click", "--hwnd", ControlByCaption(dialog, ui::WindowName::TForm3, "btnOK", c.language, "TButton"),
       "--post"});
  EXPECT_EQ(AnswerMessageBox(first), std::vector<std::string>{std::string(ui::shown::configuration::kSucceeded)});
  Ask({"wait", "--timeout", "20000", "--equals", "0", "visible", "--hwnd", dialog});

  const hostsim::HostState configured = host->State();
  EXPECT_TRUE(configured.configured);
  EXPECT_EQ(configured.ssid, std::string(hostednet::kNetworkNamePrefix) + c.acceptedName);
  EXPECT_EQ(configured.key, std::optional<std::string>(kTypedKey));

  const std::string settings = program->ReadSettings().value_or("");
  EXPECT_EQ(IniValue(settings, "Profile", "SSID"), std::optional<std::string>(c.acceptedName)) << settings;
  EXPECT_EQ(IniValue(settings, "Profile", "Pas"), std::optional<std::string>(kTypedKeyDigest)) << settings;
  EXPECT_EQ(IniValue(settings, "Profile", "Edit"), std::optional<std::string>("1")) << settings;
  EXPECT_EQ(IniValue(settings, "Profile", "FStart"), std::optional<std::string>("0")) << settings;
  EXPECT_EQ(settings.find(kTypedKey), std::string::npos) << "the key itself is stored:\n" << settings;

  // The main window comes up after the dialog, and Start starts the network just configured.
  const std::string window = WaitForMainWindow(first);
  ASSERT_FALSE(window.empty());
  Ask({"wait", "--timeout", "20000", "--equals", "1", "visible", "--hwnd", window});
  const std::string toggle = Ask({"find", "--hwnd", window, "--child-class", "TButton", "--child-text",
                                  std::string(ui::shown::status::kStart)});
  Ask({"click", "--hwnd", toggle, "--post"});
  Ask({"wait", "--timeout", "20000", "--equals", std::string(ui::shown::status::kStop), "text", "--hwnd", toggle});
  EXPECT_TRUE(host->State().started);

  // The next start finds the first start done: no welcome window, only the main window.
  first.Kill();
  RunningProgram& second = Launch();
  const std::string secondWindow = WaitForMainWindow(second);
  ASSERT_FALSE(secondWindow.empty());
  Ask({"wait", "--timeout", "20000", "--equals", "1", "visible", "--hwnd", secondWindow});
  // A read the window answers only between its handlers: a welcome due at its showing is up by then.
  Ask({"text", "--hwnd", secondWindow});
  const std::string secondWelcome = Ask({"find", "--pid", second.PidText(), "--caption", welcomeCaption});
  EXPECT_EQ(Ask({"visible", "--hwnd", secondWelcome}), "0");

  // Its settings dialog reads the name and key back from the system's console output.
  const std::string secondDialog = OpenSettings(second, secondWindow, c.language, c.deviceListShown);
  ASSERT_FALSE(secondDialog.empty());
  const Fields shown = DialogFields(secondDialog);
  EXPECT_EQ(Ask({"text", "--hwnd", shown.name}), c.acceptedName);
  EXPECT_EQ(Ask({"text", "--hwnd", shown.key}), kTypedKey);
  EXPECT_EQ(Ask({"text", "--hwnd", shown.confirmation}), kTypedKey);
}

INSTANTIATE_TEST_SUITE_P(Console, FirstStart, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FirstStartCase>& info) {
                           return std::string(info.param.label);
                         });

}  // namespace
}  // namespace qlx::e2e
