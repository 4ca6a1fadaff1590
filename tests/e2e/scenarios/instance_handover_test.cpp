// A second start while Quillox runs: it hands over to the running instance and ends, without a
// window or a tray icon of its own, and the running instance's window comes back from the tray.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "e2e/support/quillox_scenario.h"

namespace qlx::e2e {
namespace {

using InstanceHandover = QuilloxScenario;

// The processes that own windows of the program on the scenario's desktop.
std::set<std::string> ProcessesWithWindows(const std::string& listAnswer) {
  std::set<std::string> pids;
  for (const std::string& record : LinesOf(listAnswer)) pids.insert(FieldsOf(record).at(1));
  return pids;
}

TEST_F(InstanceHandover, SecondStartRestoresTheWindowHiddenInTheTrayAndEnds) {
  program->WriteSettings("[Setting]\r\nLanguage=English\r\n[Profile]\r\nFStart=0\r\n");
  RunningProgram& first = Launch();
  const std::string window = WaitForMainWindow(first);
  ASSERT_FALSE(window.empty());
  Ask({"wait", "--equals", "1", "visible", "--hwnd", window});

  // Closing only hides the window in the tray; the lookups of a second start must still find it.
  Ask({"close", "--hwnd", window});
  Ask({"wait", "--equals", "0", "visible", "--hwnd", window});
  const std::string trayOwner = Ask({"tray-info", "--pid", first.PidText()});

  RunningProgram& second = Launch("runhide");
  const std::optional<DWORD> secondExit = second.WaitForExit(30000);
  ASSERT_TRUE(secondExit.has_value()) << "the second start did not end";
  EXPECT_EQ(*secondExit, 0u);

  Ask({"wait", "--timeout", "15000", "--equals", "1", "visible", "--hwnd", window});
  EXPECT_EQ(ProcessesWithWindows(Ask({"list", "--exe", "Quillox.exe"})), std::set<std::string>{first.PidText()});
  // The notification area still has the first instance's icon, with the same owner.
  EXPECT_EQ(Ask({"tray-info", "--exe", "Quillox.exe"}), trayOwner);
  EXPECT_FALSE(first.WaitForExit(0).has_value()) << "the running instance ended";
}

}  // namespace
}  // namespace qlx::e2e
