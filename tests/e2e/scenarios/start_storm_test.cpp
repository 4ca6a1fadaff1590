// Fifty starts of the program at once, as a user hammering its shortcut or a script gone
// wrong would make them: exactly one instance stays, with one main window and one icon in the
// notification area, and every other start hands over to it and ends with exit code 0.
#include <windows.h>

#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/entry.h"
#include "e2e/support/quillox_scenario.h"
#include "texts/neutral_texts.h"

namespace qlx::e2e {
namespace {

constexpr int kStarts = 50;
// Generous: under a loaded Wine fifty processes can take long to come and go; a start that is still
// there after this has hung or become a second instance.
constexpr ULONGLONG kSettleLimitMs = 120000;

class StartStorm : public QuilloxScenario {
 protected:
  // The notification area's icons: each one's tooltip (which tells them apart) and hint.
  std::vector<std::pair<std::string, std::string>> TrayIcons() {
    std::vector<std::pair<std::string, std::string>> icons;
    for (const std::string& record : LinesOf(Ask({"tray-icons"}))) {
      const std::vector<std::string> fields = FieldsOf(record);
      icons.emplace_back(fields.at(0), fields.at(2));
    }
    return icons;
  }
};

TEST_F(StartStorm, FiftyStartsAtOnceLeaveOneInstance) {
  program->WriteSettings("[Setting]\r\nLanguage=English\r\n[Profile]\r\nFStart=0\r\n");
  // The desktop is brought up first, so that nothing but the starts themselves lies between them.
  Ask({"wait", "--timeout", "60000", "find", "--class", "Shell_TrayWnd"});
  std::set<std::string> iconsBefore;
  for (const auto& icon : TrayIcons()) iconsBefore.insert(icon.first);

  // The processes are made suspended and then let go together: fifty starts within milliseconds,
  // however long the machine takes to make a process.
  const ULONGLONG makingBegan = GetTickCount64();
  const std::vector<RunningProgram*> starts = LaunchTogether(kStarts);
  const ULONGLONG stormBegan = GetTickCount64();
  const ULONGLONG makingMs = stormBegan - makingBegan;

  // Waits until all but one have ended (or the limit passes), noting when that was.
  std::vector<RunningProgram*> running;
  std::vector<DWORD> exitCodes;
  ULONGLONG settledMs = 0;
  for (;;) {
    running.clear();
    exitCodes.clear();
    for (RunningProgram* start : starts) {
      if (const std::optional<DWORD> code = start->WaitForExit(0)) {
        exitCodes.push_back(*code);
      } else {
        running.push_back(start);
      }
    }
    settledMs = GetTickCount64() - stormBegan;
    if (running.size() <= 1 || settledMs >= kSettleLimitMs) break;
    Sleep(20);
  }
  std::cout << "start storm: " << kStarts << " processes made suspended in " << makingMs << " ms, let go at once; "
            << exitCodes.size() << " of them had ended " << settledMs << " ms later\n";
  RecordProperty("making_ms", static_cast<int>(makingMs));
  RecordProperty("others_ended_ms", static_cast<int>(settledMs));

  ASSERT_EQ(running.size(), 1u) << "processes still running " << settledMs << " ms after the starts";
  EXPECT_EQ(exitCodes, std::vector<DWORD>(kStarts - 1, 0u)) << "a start that handed over ended with an error";
  RunningProgram& survivor = *running.front();

  const std::string window = WaitForMainWindow(survivor);
  ASSERT_FALSE(window.empty());
  Ask({"wait", "--timeout", "20000", "--equals", "1", "visible", "--hwnd", window});

  // One main window on the whole desktop, whoever owns it.
  std::set<std::string> mainWindows;
  for (const std::string& record : LinesOf(Ask({"list", "--caption", std::string(app::kInstanceName)}))) {
    const std::vector<std::string> fields = FieldsOf(record);
    const testing::DriverRun button =
        Driver({"find", "--hwnd", fields.at(0), "--child-class", std::string(app::kActivationButtonClass),
                "--child-text", std::string(app::kActivationButtonText)});
    if (button.exitCode == 0) mainWindows.insert(fields.at(0) + " of process " + fields.at(1));
  }
  EXPECT_EQ(mainWindows, std::set<std::string>{window + " of process " + survivor.PidText()});

  // The tray icon: the first owner the driver finds among all of the program's windows is the
  // survivor's, and the storm added exactly one icon to the notification area, with the program's
  // hint, not even one left behind by a start that ended. (Icons from before the storm, of programs
  // a scenario ended earlier on this desktop, are not the storm's.)
  EXPECT_EQ(Ask({"tray-info", "--exe", "Quillox.exe"}), Ask({"tray-info", "--pid", survivor.PidText()}));
  const std::string hint(ui::kProductName);
  Ask({"wait", "--timeout", "20000", "--contains", "\t" + hint, "tray-icons"});
  std::vector<std::string> added;
  for (const auto& [tooltip, iconHint] : TrayIcons()) {
    if (!iconsBefore.count(tooltip)) added.push_back(iconHint);
  }
  EXPECT_EQ(added, std::vector<std::string>{hint}) << "the icons the storm added, by their hints";
}

}  // namespace
}  // namespace qlx::e2e
