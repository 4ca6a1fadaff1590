// Tray icon events: the owner window is found through the properties it publishes and receives the
// callback messages the shell would send.
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

#include "driver_test_fixture.h"

namespace qlx::testing {
namespace {

// The current process id as decimal text, for the driver's --pid option.
std::string Pid() { return std::to_string(GetCurrentProcessId()); }

// The tray tests below depend on the fixture having added its icon; this test makes that
// dependency visible on its own.
TEST_F(DriverTest, TrayIconIsThereForTheTestsThatUseIt) { EXPECT_TRUE(windows.trayIconAdded()); }

TEST_F(DriverTest, TrayInfoFindsTheOwnerByItsProperties) {
  // The owner is found three ways, by process, by program name and as a message-only window. The
  // program name is lower case here but upper case in the find tests, so the driver compares
  // program names without regard to case. Each way must report the same four lines.
  const std::string expected = "owner " + HandleText(windows.trayOwner()) + "\ncallback 0x8123\nicon-id 7\nversion 4\n";
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"tray-info", "--pid", Pid()},
        std::vector<std::string>{"tray-info", "--exe", "uidriver_tests.exe"},
        std::vector<std::string>{"tray-info", "--message-only", "--caption", kTrayOwnerCaption}}) {
    DriverRun run = Drive(words);
    EXPECT_EQ(run.exitCode, 0) << ::testing::PrintToString(words) << run;
    EXPECT_EQ(run.out, expected) << ::testing::PrintToString(words);
  }
  // A window that publishes nothing needs the message given.
  ExpectFailure(OnTop("tray-info"));
}

// One tray callback as received. The defaulted == lets whole vectors of these be compared.
struct TraySeen {
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const TraySeen&) const = default;
};

// Only the owner's messages with the given callback number are kept, in the order they arrived.
std::vector<TraySeen> TrayCallbacks(const DriverTestWindows& windows, HWND owner, UINT message) {
  std::vector<TraySeen> seen;
  for (const RecordedMessage& m : windows.Received(owner, message)) seen.push_back({m.wParam, m.lParam});
  return seen;
}

// In version 4 layout, wParam carries the point (here 100,200) and lParam carries the event in its
// low word and the icon id in its high word. A click ends with NIN_SELECT, and a right click ends
// with WM_CONTEXTMENU.
TEST_F(DriverTest, TrayEventsArriveInTheShellsLayout) {
  const WPARAM at = MAKEWPARAM(100, 200);
  auto v4 = [&](UINT code) { return TraySeen{at, MAKELPARAM(code, kTrayIconId)}; };
  struct Case {
    const char* event;
    std::vector<TraySeen> expected;
  };
  const Case cases[] = {
      {"click", {v4(WM_MOUSEMOVE), v4(WM_LBUTTONDOWN), v4(WM_LBUTTONUP), v4(NIN_SELECT)}},
      {"double-click",
       {v4(WM_MOUSEMOVE), v4(WM_LBUTTONDOWN), v4(WM_LBUTTONUP), v4(NIN_SELECT), v4(WM_LBUTTONDBLCLK), v4(WM_LBUTTONUP),
        v4(NIN_SELECT)}},
      {"right-click", {v4(WM_MOUSEMOVE), v4(WM_RBUTTONDOWN), v4(WM_RBUTTONUP), v4(WM_CONTEXTMENU)}},
      {"balloon-click", {v4(NIN_BALLOONUSERCLICK)}},
      {"balloon-timeout", {v4(NIN_BALLOONTIMEOUT)}},
      {"balloon-show", {v4(NIN_BALLOONSHOW)}},
      {"balloon-hide", {v4(NIN_BALLOONHIDE)}},
      {"move", {v4(WM_MOUSEMOVE)}},
  };
  for (const Case& c : cases) {
    // The record is cleared before each event, so each case compares only that event's callbacks.
    windows.Forget();
    DriverRun run = Drive({"tray", c.event, "--pid", Pid(), "--at", "100,200"});
    EXPECT_EQ(run.exitCode, 0) << c.event << ": " << run;
    EXPECT_EQ(run.out, HandleText(windows.trayOwner()) + "\n");
    EXPECT_EQ(TrayCallbacks(windows, windows.trayOwner(), kTrayCallback), c.expected) << c.event;
  }
  // The pointer stands where the click was, for a program that opens its menu at the pointer.
  POINT cursor{};
  GetCursorPos(&cursor);
  EXPECT_EQ(cursor.x, 100);
  EXPECT_EQ(cursor.y, 200);
}

TEST_F(DriverTest, TrayEventsToAWindowThatPublishesNothing) {
  const UINT callback = WM_APP + 0x200;
  // The top window publishes no tray properties, so the callback message, icon id and version are
  // given on the command line; 0x8200 is WM_APP + 0x200.
  DriverRun run = OnTop("tray", {"double-click", "--callback", "0x8200", "--icon-id", "3", "--version", "0"});
  EXPECT_EQ(run.exitCode, 0) << run;
  // The older layout: the id in wParam, the event in lParam, and no NIN_SELECT.
  EXPECT_EQ(TrayCallbacks(windows, windows.top(), callback),
            (std::vector<TraySeen>{
                {3, WM_MOUSEMOVE}, {3, WM_LBUTTONDOWN}, {3, WM_LBUTTONUP}, {3, WM_LBUTTONDBLCLK}, {3, WM_LBUTTONUP}}));
  windows.Forget();
  // Without a callback given, a window that publishes nothing cannot take tray events. A callback
  // of 12 is refused as a usage error.
  ExpectFailure(OnTop("tray", {"click"}));
  EXPECT_EQ(Drive({"tray", "click", "--pid", Pid(), "--callback", "12"}).exitCode, 2);
  // The empty record shows that neither refused call sent anything.
  EXPECT_TRUE(windows.ReceivedAll(windows.top()).empty());
}

// With no balloon up, "balloons" succeeds with no output. The balloon is then asked for on the
// fixture's own icon.
TEST_F(DriverTest, BalloonsReportTheirTitleAndText) {
  DriverRun none = Drive({"balloons"});
  EXPECT_EQ(none.exitCode, 0) << none;
  EXPECT_EQ(none.out, "");

  NOTIFYICONDATAW balloon{};
  balloon.cbSize = sizeof balloon;
  balloon.hWnd = windows.trayOwner();
  balloon.uID = kTrayIconId;
  balloon.uFlags = NIF_INFO;
  balloon.dwInfoFlags = NIIF_INFO;
  wcscpy_s(balloon.szInfoTitle, L"Телефон подключён");
  wcscpy_s(balloon.szInfo, L"C:\\Data");
  ASSERT_TRUE(Shell_NotifyIconW(NIM_MODIFY, &balloon));

  // The shell puts a balloon up a moment after it is asked for.
  DriverRun shown = Drive({"wait", "--timeout", "10000", "--not-equals", "", "balloons"});
  ASSERT_EQ(shown.exitCode, 0) << shown;
  std::vector<std::string> fields(1);
  // The first line of the output is split at its tabs; the first field is not checked.
  for (char c : shown.out.substr(0, shown.out.find('\n'))) {
    if (c == '\t') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  ASSERT_EQ(fields.size(), 3u) << shown;
  EXPECT_EQ(fields[1], "Телефон подключён");
  // The balloon text's backslash comes out doubled.
  EXPECT_EQ(fields[2], "C:\\\\Data");  // escaped like every field
  EXPECT_EQ(shown.out.find('\n'), shown.out.size() - 1) << "one balloon: " << shown;
}

}  // namespace
}  // namespace qlx::testing
