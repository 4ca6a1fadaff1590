/*
 * Helps scenarios drive the program's settings dialog through uidriver. Control captions come from
 * the program's own text tables, so a scenario checks whatever text the program actually shows.
 * The settings button is found by comparing each panel's screen position with where the program's
 * layout code puts it. The driver's tab-separated "children" records are parsed into Child
 * entries: field 0 is the handle, 4 the text, 5 the visibility and 7 the screen box. Those entries
 * are then sorted or matched by caption.
 */
#include "e2e/support/settings_dialog_scenario.h"
#include "e2e/support/driver_box.h"

#include <windows.h>

#include <algorithm>
#include <sstream>

#include "ui/layout/list_mode_layout.h"
#include "ui/layout/main_window_layout.h"
#include "ui/layout/screen_sizes.h"
#include "texts/localized_texts.h"
#include "texts/neutral_texts.h"

namespace qlx::e2e {
namespace {


struct Child {
  std::string handle;
  std::string text;
  bool visible = false;
  Box box;  // on screen
};

// Records with fewer than eight fields are skipped rather than failing the scenario.
std::vector<Child> ChildrenOf(const std::string& answer) {
  std::vector<Child> children;
  for (const std::string& record : LinesOf(answer)) {
    const std::vector<std::string> fields = FieldsOf(record);
    if (fields.size() < 8) continue;
    children.push_back({fields[0], fields[4], fields[5] == "1", ParseBox(fields[7])});
  }
  return children;
}

}  // namespace

// Looks in the localized table first and then the neutral one. If neither has the caption, it
// records a failure and returns an empty string.
std::string SettingsDialogScenario::CaptionOf(ui::WindowName windowName, const std::string& control,
                                              ui::Language language) {
  if (const ui::LocalizedTextRow* row =
          ui::FindLocalizedText(windowName, control, ui::TextProperty::Caption)) {
    return std::string(row->text.Pick(language));
  }
  if (const ui::NeutralTextRow* row = ui::FindNeutralText(windowName, control, ui::TextProperty::Caption)) {
    return std::string(row->text);
  }
  ADD_FAILURE() << "no caption of " << control << " in the text tables";
  return {};
}

std::string SettingsDialogScenario::SettingsDialog(const RunningProgram& running, ui::Language language) {
  return Ask({"find", "--pid", running.PidText(), "--caption",
              CaptionOf(ui::WindowName::TForm3, std::string(ui::kWindowItself), language)});
}

std::string SettingsDialogScenario::OpenSettings(const RunningProgram& running, const std::string& mainWindow,
                                                 ui::Language language, bool deviceListShown) {
  // Positions are compared relative to the client area, which is how the layout code measures
  // them. The layout is rebuilt for the scenario's current desktop size.
  const ui::ScreenSizes sizes = ui::ScreenSizesFor(CurrentDesktop().width, CurrentDesktop().height);
  const ui::MainWindowLayout layout = ui::MainWindowLayoutFor(sizes, ui::MainWindowMeasures{});
  const ui::ListModeLayout arrangement = ui::ListModeLayoutFor(sizes, deviceListShown, ui::ListModeInput{});
  const Box client = ParseBox(Ask({"rect", "--hwnd", mainWindow, "--part", "client"}));
  std::string button;
  for (const Child& child : ChildrenOf(Ask({"children", "--hwnd", mainWindow, "--child-class", "QuilloxPanel"}))) {
    if (child.box.x - client.x == layout.btnset.left.value_or(-1) && child.box.y - client.y == arrangement.btnsetTop) {
      button = child.handle;
    }
  }
  EXPECT_FALSE(button.empty()) << "no settings button where the layout puts it";
  if (button.empty()) return {};
  // The handle is looked up before the click, so the wait below watches that same window become
  // visible.
  const std::string dialog = SettingsDialog(running, language);
  ClickFlatButton(button);
  Ask({"wait", "--timeout", "20000", "--equals", "1", "visible", "--hwnd", dialog});
  return dialog;
}

SettingsDialogScenario::Fields SettingsDialogScenario::DialogFields(const std::string& dialog) {
  std::vector<Child> edits = ChildrenOf(Ask({"children", "--hwnd", dialog, "--child-class", "Edit"}));
  // Sorting by the top edge makes the order top to bottom, independent of the order in which the
  // driver lists the children.
  std::sort(edits.begin(), edits.end(), [](const Child& a, const Child& b) { return a.box.y < b.box.y; });
  EXPECT_EQ(edits.size(), 3u) << "the dialog's fields";
  // When the count is wrong, an empty Fields is returned after the failure is recorded.
  if (edits.size() != 3) return {};
  return {edits[0].handle, edits[1].handle, edits[2].handle};
}

void SettingsDialogScenario::TypeInto(const std::string& field, const std::string& text) {
  const Box box = ParseBox(Ask({"rect", "--hwnd", field, "--part", "client"}));
  // Clicks the centre of the client area. For example, a 200 by 24 field is clicked at "100,12".
  Ask({"click-at", "--hwnd", field, "--at", std::to_string(box.width / 2) + "," + std::to_string(box.height / 2)});
  // The click is posted: the field has taken it once it reads empty.
  const testing::DriverRun cleared = Driver({"wait", "--timeout", "5000", "--equals", "", "text", "--hwnd", field});
  EXPECT_EQ(cleared.exitCode, 0) << "a click into the field leaves its placeholder in it: " << cleared.err;
  // The rest of the scenario still gets a field that holds only what it types.
  if (cleared.exitCode != 0) Ask({"set-text", "--hwnd", field, "--to", ""});
  // End moves the caret past the typed text.
  Ask({"type", "--hwnd", field, "--text", text});
  Ask({"keys", "--hwnd", field, "End"});
}

std::string SettingsDialogScenario::ControlByCaption(const std::string& window, ui::WindowName windowName,
                                                     const std::string& control, ui::Language language,
                                                     const std::string& windowClass) {
  // An empty windowClass leaves the search open to any class.
  std::vector<std::string> words = {"find", "--hwnd", window, "--child-text", CaptionOf(windowName, control, language)};
  if (!windowClass.empty()) {
    words.push_back("--child-class");
    words.push_back(windowClass);
  }
  return Ask(words);
}

std::vector<std::string> SettingsDialogScenario::ShownMarkers(const std::string& dialog, ui::Language language) {
  std::vector<Child> marks;
  std::vector<std::string> shown;
  // The mismatch label is recognised by its caption and counted only when visible.
  const std::string mismatch = CaptionOf(ui::WindowName::TForm3, "lbl5", language);
  for (const Child& child : ChildrenOf(Ask({"children", "--hwnd", dialog, "--child-class", "Static"}))) {
    if (child.text == "!") marks.push_back(child);
    if (child.text == mismatch && child.visible) shown.push_back("lbl5");
  }
  // The three "!" stand right of the name, the key and the confirmation, top to bottom.
  std::sort(marks.begin(), marks.end(), [](const Child& a, const Child& b) { return a.box.y < b.box.y; });
  EXPECT_EQ(marks.size(), 3u) << "the dialog's \"!\" markers";
  const char* names[] = {"lbl6", "lbl7", "lbl8"};
  // At most three markers are mapped to lbl6 to lbl8. Extra ones are ignored once the count check
  // above has failed.
  for (size_t i = 0; i < marks.size() && i < 3; ++i) {
    if (marks[i].visible) shown.push_back(names[i]);
  }
  return shown;
}

std::vector<std::string> SettingsDialogScenario::AnswerMessageBox(const RunningProgram& running) {
  std::string box;
  const ULONGLONG deadline = GetTickCount64() + 20000;
  while (box.empty()) {
    // Polls every 100 ms for up to 20 s for a visible dialog-class window of the process. A failed
    // driver run leaves `out` empty and simply leads to another try.
    const testing::DriverRun boxes = Driver({"list", "--pid", running.PidText(), "--class", "#32770"});
    for (const std::string& record : LinesOf(boxes.out)) {
      const std::vector<std::string> fields = FieldsOf(record);
      if (fields.size() > 5 && fields[5] == "1") box = fields[0];
    }
    if (!box.empty()) break;
    if (GetTickCount64() >= deadline) {
      ADD_FAILURE() << "no message box of process " << running.Pid();
      return {};
    }
    Sleep(100);
  }
  std::vector<std::string> texts;
  for (const Child& child : ChildrenOf(Ask({"children", "--hwnd", box, "--child-class", "Static"}))) {
    if (!child.text.empty()) texts.push_back(child.text);
  }
  // The click is posted so that the driver does not wait for the box's handler. The following wait
  // ends once the box can no longer be found.
  Ask({"click", "--hwnd", box, "--child-class", "Button", "--post"});
  Ask({"wait", "--timeout", "10000", "--fails", "find", "--hwnd", box});
  return texts;
}

void SettingsDialogScenario::ClickFlatButton(const std::string& button) {
  const Box box = ParseBox(Ask({"rect", "--hwnd", button, "--part", "client"}));
  // A 75 by 25 button, for example, is clicked at "37,12".
  Ask({"click-at", "--hwnd", button, "--at", std::to_string(box.width / 2) + "," + std::to_string(box.height / 2)});
}

}  // namespace qlx::e2e
