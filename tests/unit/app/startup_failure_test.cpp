/*
 * Checks the message shown when the settings file fails. In both languages it must have a title,
 * put the data folder on a line of its own, name Settings.ini and be valid UTF-8. Only the Russian
 * text may use Cyrillic outside the folder.
 */
#include "app/startup_failure.h"

#include <gtest/gtest.h>

#include "text/code_page.h"

namespace qlx::app {
namespace {

bool HasCyrillic(std::string_view text) {
  for (char32_t c : text::Utf8ToUtf32(text)) {
    // U+0400 to U+04FF is the basic Cyrillic block; the folder itself holds such letters, so the
    // checks leave it out.
    if (c >= 0x0400 && c <= 0x04ff) return true;
  }
  return false;
}

TEST(StartupFailureTest, MessageNamesTheDataFolderInTheChosenLanguage) {
  const std::string folder = "D:\\Программы\\Quillox 3\\Data";
  const StartupFailureMessage english = SettingsFileFailureMessage(folder, MessageLanguage::English);
  const StartupFailureMessage russian = SettingsFileFailureMessage(folder, MessageLanguage::Russian);
  for (const StartupFailureMessage* message : {&english, &russian}) {
    EXPECT_FALSE(message->title.empty());
    EXPECT_NE(message->text.find("\n" + folder + "\n"), std::string::npos) << message->text;
    EXPECT_NE(message->text.find("Settings.ini"), std::string::npos);
    EXPECT_TRUE(text::IsValidUtf8(message->text));
  }
  EXPECT_FALSE(HasCyrillic(english.text.substr(0, english.text.find(folder))));
  EXPECT_FALSE(HasCyrillic(english.text.substr(english.text.find(folder) + folder.size())));
  EXPECT_TRUE(HasCyrillic(russian.text.substr(russian.text.find(folder) + folder.size())));
}

}  // namespace
}  // namespace qlx::app
