#pragma once
// The message shown before the program gives up at start-up because its settings file cannot be
// opened or created. The language comes from the system, since the settings file holding the
// program's own choice is what failed.
#include <string>

#include "app/startup_failure.h"

namespace qlx::platform::win32 {

// Russian when the user's default interface language is Russian, English otherwise.
app::MessageLanguage MessageLanguageForUiLanguage(unsigned short languageId);

// Shows the message for the data folder (UTF-8) in a message box with the error icon; returns when
// the user has closed it.
void ShowStartupFailure(const std::string& dataFolder);

}  // namespace qlx::platform::win32
