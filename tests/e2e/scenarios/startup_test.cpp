// The start with netsh hanging: the window is drawn at once in its waiting look and answers other
// programs' messages all through the hang; a second start hands over meanwhile; once the status
// command reaches the runner's bound, the window shows a stopped access point.
#include <windows.h>

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "e2e/support/quillox_scenario.h"
#include "platform/command_runner.h"
#include "texts/shown_texts.h"

namespace qlx::e2e {
namespace {

using Startup = QuilloxScenario;

TEST_F(Startup, WindowIsDrawnAtOnceAndAnswersWhileTheStatusCommandHangs) {
  program->WriteSettings("[Setting]\r\nLanguage=English\r\nDevices=1\r\n[Profile]\r\nFStart=0\r\n");
  // Neither the desktop's own start nor Wine's first loading of the program's libraries is part of
  // the program's start: one start beforehand, ended once its window is there, takes both.
  RunningProgram& warmUp = Launch();
  ASSERT_FALSE(WaitForMainWindow(warmUp).empty());
  warmUp.Kill();
  host->Control({"fault", "hang", "netsh"});
  const ULONGLONG launched = GetTickCount64();
  RunningProgram& quillox = Launch();
  // Watched by one driver run that looks every 50 ms: the main window alone is captioned so.
  Ask({"wait", "--timeout", "3000", "--equals", "1", "visible", "--pid", quillox.PidText(), "--caption", "Quillox"});
  const ULONGLONG shownAfterMs = GetTickCount64() - launched;
  const std::string window = WaitForMainWindow(quillox);
  ASSERT_FALSE(window.empty());
  std::cout << "the window was visible " << shownAfterMs << " ms after the start\n";
  EXPECT_LE(shownAfterMs, 3000u);

  // The waiting look: Start not yet to be pressed, the Loading overlay over the list.
  const std::string start = std::string(ui::shown::status::kStart);
  const std::string button = Ask({"find", "--hwnd", window, "--child-class", "TButton", "--child-text", start});
  EXPECT_EQ(Ask({"enabled", "--hwnd", button}), "0");
  const std::string loading = Ask({"find", "--hwnd", window, "--child-text", "L o a d i n g . . ."});
  EXPECT_EQ(Ask({"visible", "--hwnd", loading}), "1");

  // Other programs' messages are answered all through the hang.
  ExpectAnswersWithinASecond(window, 10000, "of the main window while the start-up's netsh hangs");

  // A second start hands over and ends.
  const ULONGLONG secondLaunched = GetTickCount64();
  RunningProgram& second = Launch();
  const std::optional<DWORD> secondExit = second.WaitForExit(20000);
  ASSERT_TRUE(secondExit.has_value()) << "the second start did not end";
  EXPECT_EQ(*secondExit, 0u);
  const ULONGLONG handOverMs = GetTickCount64() - secondLaunched;
  std::cout << "the second start ended " << handOverMs << " ms after its launch\n";
  EXPECT_LE(handOverMs, 5000u);
  EXPECT_EQ(Ask({"enabled", "--hwnd", button}), "0") << "the status came in before the command's bound";
  ExpectAnswersWithinASecond(window, 6000, "of the main window after the hand-over, the netsh still hanging");

  // At the bound the command is stopped, and the window shows the access point stopped.
  const unsigned bound = platform::kDefaultCommandTimeoutMs;
  Ask({"wait", "--timeout", std::to_string(bound + 15000), "--equals", "1", "enabled", "--hwnd", button}, bound + 30000);
  const ULONGLONG stoppedAfterMs = GetTickCount64() - launched;
  std::cout << "Start could be pressed " << stoppedAfterMs << " ms after the start (the runner's bound: " << bound
            << " ms)\n";
  EXPECT_GE(stoppedAfterMs, bound / 2) << "the status came before the command's bound";
  EXPECT_EQ(Ask({"text", "--hwnd", button}), start);
  const std::string off(ui::shown::status::kAccessPointOff.english);
  Ask({"wait", "find", "--hwnd", window, "--child-text", off});
  EXPECT_FALSE(quillox.WaitForExit(0).has_value()) << "the program ended";
}

}  // namespace
}  // namespace qlx::e2e
