/*
 * Builds the settings-file failure message in one of two languages, with the data folder on a line
 * of its own between the opening sentence and the advice.
 */
#include "app/startup_failure.h"

namespace qlx::app {

StartupFailureMessage SettingsFileFailureMessage(std::string_view dataFolder, MessageLanguage language) {
  const std::string folder(dataFolder);
  // Every language other than Russian gets the English text; the title is the same in both.
  if (language == MessageLanguage::Russian) {
    return {"Quillox",
            "Quillox не может открыть или создать файл настроек Settings.ini в папке\n" + folder +
                "\n\nВозможно, папка доступна только для чтения или у вас нет прав на запись в неё. "
                "Разрешите запись в эту папку или перенесите программу в другую папку и запустите её снова."};
  }
  return {"Quillox",
          "Quillox cannot open or create its settings file Settings.ini in the folder\n" + folder +
              "\n\nThe folder may be read-only, or you may not be allowed to write to it. "
              "Allow writing to this folder or move the program to another folder, then start it again."};
}

}  // namespace qlx::app
