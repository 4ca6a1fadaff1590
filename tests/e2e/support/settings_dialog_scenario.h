#pragma once
// Scenarios that work the settings dialog the way a user does: opened from the main window's settings
// button (or the welcome window), fields typed into key by key, options clicked, message boxes
// answered. Controls are found by what the program's text tables say they read.
#include <string>
#include <vector>

#include "e2e/support/quillox_scenario.h"
#include "texts/language.h"
#include "texts/window_names.h"

namespace qlx::e2e {

class SettingsDialogScenario : public QuilloxScenario {
 protected:
  // The settings dialog of `running`, hidden or not: the window captioned as the dialog is in
  // `language`.
  std::string SettingsDialog(const RunningProgram& running, ui::Language language);

  // Clicks the main window's settings button (the flat button the layout puts at the bottom right, in
  // the arrangement with or without the device list) and returns the dialog once it is on screen.
  std::string OpenSettings(const RunningProgram& running, const std::string& mainWindow, ui::Language language,
                           bool deviceListShown);

  // The dialog's three fields, top to bottom.
  struct Fields {
    std::string name;
    std::string key;
    std::string confirmation;
  };
  Fields DialogFields(const std::string& dialog);

  // Types into a field as a user does: a click into it, which must clear the placeholder it shows
  // while empty, then one character after another, then a key release (the field checks its text
  // on each press and release).
  void TypeInto(const std::string& field, const std::string& text);

  // A control of `window` whose caption the text tables give for `control` in `language`.
  std::string ControlByCaption(const std::string& window, ui::WindowName windowName, const std::string& control,
                               ui::Language language, const std::string& windowClass = {});
  // The caption the text tables give for `control` of `windowName` in `language`.
  static std::string CaptionOf(ui::WindowName windowName, const std::string& control, ui::Language language);

  // Which of the dialog's markers are shown: the three "!" right of the fields and "Wrong passwords".
  std::vector<std::string> ShownMarkers(const std::string& dialog, ui::Language language);

  // Waits for the message box of `running`, answers it with its button and returns its texts.
  std::vector<std::string> AnswerMessageBox(const RunningProgram& running);

  // Clicks a flat button (drawn by the program, not a system button) in its middle.
  void ClickFlatButton(const std::string& button);
};

}  // namespace qlx::e2e
