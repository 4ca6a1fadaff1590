#pragma once
// The message start-up shows, before it gives up, when the settings file in the data folder can be
// neither opened nor created (a program folder on a read-only medium, or one the user may not write).
// The settings file holds the language, so the caller picks it from the system instead.
#include <string>
#include <string_view>

namespace qlx::app {

enum class MessageLanguage { English, Russian };

struct StartupFailureMessage {
  std::string title;
  std::string text;  // UTF-8, lines separated by '\n'
};

StartupFailureMessage SettingsFileFailureMessage(std::string_view dataFolder, MessageLanguage language);

}  // namespace qlx::app
