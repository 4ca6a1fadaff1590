// Both languages reach the screen: with Language=Русский in the settings file the real windows show
// the Russian texts, with English the English ones, read back from the windows themselves.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "e2e/support/quillox_scenario.h"
#include "ui/texts/language.h"
#include "ui/texts/localized_texts.h"

namespace qlx::e2e {
namespace {

// A window text compared without its line breaks: a lone CR in a caption is shown as a line break
// and read back as CR LF, and the driver escapes both.
std::string Comparable(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char escaped = text[++i];
      if (escaped == 'r' || escaped == 'n') continue;
      out += escaped == 't' ? '\t' : escaped;
    } else if (text[i] != '\r' && text[i] != '\n') {
      out += text[i];
    }
  }
  return out;
}

std::string ComparableRowText(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != '\r' && c != '\n') out += c;
  }
  return out;
}

struct LanguageCase {
  const char* settingsValue;
  ui::Language language;
  friend void PrintTo(const LanguageCase& c, std::ostream* out) { *out << "Language=" << c.settingsValue; }
};

class Languages : public QuilloxScenario, public ::testing::WithParamInterface<LanguageCase> {
 protected:
  // The texts of every control of a window, hidden ones included.
  std::set<std::string> ControlTexts(const std::string& window) {
    std::set<std::string> texts;
    for (const std::string& record : LinesOf(Ask({"children", "--hwnd", window}))) {
      texts.insert(Comparable(FieldsOf(record).at(4)));
    }
    return texts;
  }

  // Each caption the language sweep sets on a control of `window` is shown in the chosen language;
  // where the two languages differ, the other one is nowhere.
  void ExpectCaptions(ui::WindowName windowName, const std::string& window, ui::Language language) {
    const ui::Language other = language == ui::Language::English ? ui::Language::Russian : ui::Language::English;
    const std::set<std::string> texts = ControlTexts(window);
    for (const ui::LocalizedTextRow& row : ui::LocalizedTextsOf(windowName)) {
      if (row.property != ui::TextProperty::Caption || row.control == ui::kWindowItself) continue;
      const std::string shown = ComparableRowText(row.text.Pick(language));
      const std::string notShown = ComparableRowText(row.text.Pick(other));
      EXPECT_TRUE(texts.count(shown)) << row.control << " should read \"" << shown << "\"";
      if (shown != notShown) {
        EXPECT_FALSE(texts.count(notShown)) << row.control << " reads \"" << notShown << "\"";
      }
    }
  }
};

TEST_P(Languages, WindowsShowTheChosenLanguage) {
  const LanguageCase chosen = GetParam();
  program->WriteSettings(std::string("[Setting]\r\nLanguage=") + chosen.settingsValue +
                         "\r\nDevices=1\r\n[Profile]\r\nFStart=0\r\n");
  RunningProgram& quillox = Launch();
  const std::string mainWindow = WaitForMainWindow(quillox);
  ASSERT_FALSE(mainWindow.empty());
  ExpectCaptions(ui::WindowName::TForm1, mainWindow, chosen.language);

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
  ExpectCaptions(ui::WindowName::TForm3, settingsWindow, chosen.language);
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
