#include "app/win32/startup_failure_box.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace qlx::platform::win32 {

app::MessageLanguage MessageLanguageForUiLanguage(unsigned short languageId) {
  // Only the primary language counts: Russian as used in any country gets the Russian text.
  return PRIMARYLANGID(languageId) == LANG_RUSSIAN ? app::MessageLanguage::Russian : app::MessageLanguage::English;
}

void ShowStartupFailure(const std::string& dataFolder) {
  const app::StartupFailureMessage message =
      app::SettingsFileFailureMessage(dataFolder, MessageLanguageForUiLanguage(GetUserDefaultUILanguage()));
  // The message box draws '\n' as a line break, as the text is written.
  MessageBoxW(nullptr, Widen(message.text).c_str(), Widen(message.title).c_str(),
              MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace qlx::platform::win32
