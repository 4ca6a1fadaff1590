// Both languages reach the screen: with Language=Русский in the settings file the real windows show
// the Russian texts, with English the English ones, read back from the windows themselves.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "e2e/support/quillox_scenario.h"
#include "e2e/support/shown_captions.h"
#include "texts/language.h"
#include "texts/localized_texts.h"

namespace qlx::e2e {
namespace {

struct LanguageCase {
  const char* settingsValue;
  ui::Language language;
  friend void PrintTo(const LanguageCase& c, std::ostream* out) { *out << "Language=" << c.settingsValue; }
};

class Languages : public QuilloxScenario, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(Languages, WindowsShowTheChosenLanguage) {
  const LanguageCase chosen = GetParam();
  program->WriteSettings(std::string("[Setting]\r\nLanguage=") + chosen.settingsValue +
                         "\r\nDevices=1\r\n[Profile]\r\nFStart=0\r\n");
  RunningProgram& quillox = Launch();
  const std::string mainWindow = WaitForMainWindow(quillox);
  ASSERT_FALSE(mainWindow.empty());
  ExpectCaptions(ui::WindowName::TForm1, ControlTexts(mainWindow), chosen.language);

  // The device list's column headers.
  std::vector<std::string> headers;
  for (const std::string& column :
       LinesOf(Ask({"lv-columns", "--hwnd", mainWindow, "--child-class", "SysListView32"}))) {
    headers.push_back(FieldsOf(column).back());
  }
  ASSERT_EQ(headers.size(), 3u);
  for (int column : {1, 2}) {
    const ui::LocalizedTextRow* row =
        ui::FindLocalizedText(ui::WindowName::TForm1, "lv1", ui::TextProperty::ColumnCaption, column);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(headers[column], std::string(row->text.Pick(chosen.language)));
  }

  // The settings dialog exists hidden from the start; its caption names it in the chosen language.
  const ui::LocalizedTextRow* settingsCaption =
      ui::FindLocalizedText(ui::WindowName::TForm3, ui::kWindowItself, ui::TextProperty::Caption);
  ASSERT_NE(settingsCaption, nullptr);
  const std::string settingsWindow =
      Ask({"find", "--pid", quillox.PidText(), "--caption", std::string(settingsCaption->text.Pick(chosen.language))});
  ASSERT_FALSE(settingsWindow.empty());
  ExpectCaptions(ui::WindowName::TForm3, ControlTexts(settingsWindow), chosen.language);
}

INSTANTIATE_TEST_SUITE_P(SettingsFile, Languages,
                         ::testing::Values(LanguageCase{"English", ui::Language::English},
                                           LanguageCase{"Русский", ui::Language::Russian}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                           return info.param.language == ui::Language::English ? std::string("English")
                                                                               : std::string("Russian");
                         });

}  // namespace
}  // namespace qlx::e2e
