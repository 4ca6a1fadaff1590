// netsh hangs in the middle of the main window's poll. The window stays drawn and answers what other
// programs send it; the command is stopped at the runner's bound; the next poll shows what the host
// says again. A second start during the hang is handed over once the command has ended: neither lost
// nor run in the middle of it.
#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "e2e/support/monitored_network_scenario.h"
#include "e2e/support/other_program.h"
#include "e2e/support/screenshot_file.h"
#include "platform/command_runner.h"
#include "platform/win32/scoped_handles.h"
#include "texts/shown_texts.h"

namespace qlx::e2e {
namespace {

using platform::win32::ScopedHandle;

constexpr const char* kPhoneMac = "00:1a:2b:3c:4d:5e";
constexpr const char* kPhoneAddress = "192.168.137.45";
constexpr const char* kLaptopMac = "a4:5e:60:11:22:33";
constexpr const char* kLaptopAddress = "192.168.137.46";

ULONGLONG Milliseconds(const FILETIME& time) {
  return ((static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime) / 10000;
}

// The netsh that hangs, run by the program through cmd.exe.
class HungNetsh {
 public:
  // The netsh.exe whose cmd.exe the program with `pid` started; empty when there is none.
  static HungNetsh Of(DWORD programPid) {
    struct Entry {
      DWORD pid;
      DWORD parent;
      std::wstring name;
    };
    std::vector<Entry> entries;
    ScopedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return HungNetsh(ScopedHandle());
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry)) {
      entries.push_back({entry.th32ProcessID, entry.th32ParentProcessID, entry.szExeFile});
    }
    for (const Entry& interpreter : entries) {
      if (interpreter.parent != programPid || lstrcmpiW(interpreter.name.c_str(), L"cmd.exe") != 0) continue;
      for (const Entry& command : entries) {
        if (command.parent != interpreter.pid || lstrcmpiW(command.name.c_str(), L"netsh.exe") != 0) continue;
        return HungNetsh(ScopedHandle(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, command.pid)));
      }
    }
    return HungNetsh(ScopedHandle());
  }

  bool Found() const { return static_cast<bool>(process_); }
  bool Running() const { return WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT; }
  // How long it lived, once it has ended within `timeoutMs`.
  std::optional<ULONGLONG> LifetimeMs(DWORD timeoutMs) const {
    if (WaitForSingleObject(process_.get(), timeoutMs) != WAIT_OBJECT_0) return std::nullopt;
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!GetProcessTimes(process_.get(), &created, &exited, &kernel, &user)) return std::nullopt;
    return Milliseconds(exited) - Milliseconds(created);
  }

 private:
  explicit HungNetsh(ScopedHandle process) : process_(std::move(process)) {}
  ScopedHandle process_;
};

class HungConsole : public MonitoredNetworkScenario {
 protected:
  // Lets netsh hang at its next run, which the monitor makes within a poll; returns that run once it
  // hangs.
  HungNetsh HangTheNextNetsh() {
    host->Control({"fault", "hang", "netsh", "--runs", "1"});
    WaitUntilFaultsTaken();
    const ULONGLONG deadline = GetTickCount64() + 10000;
    for (;;) {
      HungNetsh hung = HungNetsh::Of(Quillox().Pid());
      if (hung.Found() || GetTickCount64() >= deadline) return hung;
      Sleep(50);
    }
  }

  // The numbers of a driver box "X Y W H" or "X,Y,W,H".
  static RECT BoxOf(const std::string& text) {
    long numbers[4] = {};
    size_t at = 0;
    for (long& number : numbers) {
      at = text.find_first_of("-0123456789", at);
      size_t used = 0;
      number = std::stol(text.substr(at), &used);
      at += used;
    }
    return RECT{numbers[0], numbers[1], numbers[0] + numbers[2], numbers[1] + numbers[3]};
  }

  // The clips of the window, in its client coordinates: they play on by themselves.
  std::vector<RECT> ClipBoxes(const std::string& window) {
    const RECT client = BoxOf(Ask({"rect", "--hwnd", window, "--part", "client"}));
    std::vector<RECT> clips;
    for (const std::string& record : LinesOf(Ask({"children", "--hwnd", window, "--child-class", "SysAnimate32"}))) {
      RECT box = BoxOf(FieldsOf(record).at(7));
      OffsetRect(&box, -client.left, -client.top);
      clips.push_back(box);
    }
    return clips;
  }

  std::optional<Screenshot> CaptureClient(const std::string& window, const std::string& name) {
    const std::string file = program->Folder() + "\\" + name;
    if (Driver({"screenshot", "--hwnd", window, "--client", "--file", file}).exitCode != 0) return std::nullopt;
    return Screenshot::Read(file);
  }

  // How many pixels outside the clips differ between the two pictures of one window; every pixel when
  // their sizes differ.
  static int DifferingPixels(const Screenshot& before, const Screenshot& after, const std::vector<RECT>& clips) {
    if (before.Width() != after.Width() || before.Height() != after.Height()) return before.Width() * before.Height();
    int differing = 0;
    for (int y = 0; y < before.Height(); ++y) {
      for (int x = 0; x < before.Width(); ++x) {
        bool inClip = false;
        for (const RECT& clip : clips) inClip = inClip || PtInRect(&clip, POINT{x, y});
        if (!inClip && before.At(x, y) != after.At(x, y)) ++differing;
      }
    }
    return differing;
  }

  static size_t Colours(const Screenshot& picture) {
    std::set<COLORREF> colours;
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) colours.insert(picture.At(x, y));
    }
    return colours.size();
  }
};

TEST_F(HungConsole, WindowStaysDrawnAndAnswersUntilTheBoundThenThePollShowsTheHostAgain) {
  const Row phone{ArpField(kPhoneAddress), kPhoneMac};
  const Row laptop{ArpField(kLaptopAddress), kLaptopMac};
  const std::string window = LaunchMonitoring({{kPhoneMac, kPhoneAddress}});
  ASSERT_FALSE(window.empty());
  const std::string list = DeviceList(window);
  const std::string stop = std::string(ui::shown::status::kStop);
  const std::string button = Ask({"find", "--hwnd", window, "--child-class", "TButton", "--child-text", stop});
  WaitForRows(list, {phone});
  const std::vector<RECT> clips = ClipBoxes(window);
  const std::optional<Screenshot> before = CaptureClient(window, "before.bmp");
  ASSERT_TRUE(before.has_value()) << "no picture of the window";
  ASSERT_GT(Colours(*before), 16u) << "the screen does not show the window";
  // Started before the hang: a start costs Wine seconds.
  OtherProgram notepad(CurrentDesktop().name);
  ASSERT_TRUE(notepad.Started()) << "cannot start Notepad";
  const std::string cover =
      Ask({"wait", "--timeout", "30000", "find", "--pid", notepad.PidText(), "--class", "Notepad"});

  const HungNetsh hung = HangTheNextNetsh();
  ASSERT_TRUE(hung.Found()) << "no netsh of the program hangs";

  // Other programs' messages are answered in the middle of the command.
  ExpectAnswersWithinASecond(window, 5000, "of the main window while netsh hangs");
  EXPECT_TRUE(hung.Running()) << "the window answered only once the command had ended";

  // Another program's window covers it and goes away: the window is drawn again, as it was.
  Ask({"show", "--hwnd", cover, "--center"});
  const RECT shown = BoxOf(Ask({"rect", "--hwnd", window, "--part", "window"}));
  const RECT over = BoxOf(Ask({"rect", "--hwnd", cover, "--part", "window"}));
  RECT covered{};
  IntersectRect(&covered, &shown, &over);
  ASSERT_TRUE(EqualRect(&covered, &shown)) << "the other window does not cover the program's";
  Ask({"show", "--hwnd", cover, "--hide"});
  const ULONGLONG deadline = GetTickCount64() + 10000;
  std::optional<Screenshot> after;
  int differing = 0;
  do {
    after = CaptureClient(window, "during.bmp");
    differing = after ? DifferingPixels(*before, *after, clips) : before->Width() * before->Height();
  } while (differing != 0 && GetTickCount64() < deadline);
  ASSERT_TRUE(after.has_value()) << "no picture of the window during the hang";
  EXPECT_EQ(differing, 0) << "the window was not drawn again while the command hung";
  EXPECT_GT(Colours(*after), 16u) << "the window is blank";
  EXPECT_TRUE(hung.Running()) << "the window was drawn only once the command had ended";

  // The bound stops the command; the next poll reads the host as it is now.
  host->Control({"client", "add", kLaptopMac, kLaptopAddress});
  const std::optional<ULONGLONG> lifetime = hung.LifetimeMs(90000);
  ASSERT_TRUE(lifetime.has_value()) << "the hung command was never stopped";
  std::cout << "the hung netsh lived " << *lifetime << " ms (the runner's bound: " << platform::kDefaultCommandTimeoutMs
            << " ms)\n";
  EXPECT_GE(*lifetime, platform::kDefaultCommandTimeoutMs / 2) << "stopped before its bound";
  EXPECT_LE(*lifetime, platform::kDefaultCommandTimeoutMs + 15000) << "not stopped at its bound";
  WaitForRows(list, {phone, laptop});
  EXPECT_EQ(Ask({"text", "--hwnd", button}), stop);
}

TEST_F(HungConsole, SecondStartDuringAHungCommandIsHandedOverOnceTheCommandHasEnded) {
  const Row phone{ArpField(kPhoneAddress), kPhoneMac};
  const std::string window = LaunchMonitoring({{kPhoneMac, kPhoneAddress}});
  ASSERT_FALSE(window.empty());
  const std::string list = DeviceList(window);
  WaitForRows(list, {phone});
  // Minimized into the tray, as the window's minimize box does it; the poll still asks netsh for the
  // clients.
  ASSERT_TRUE(PostMessageW(reinterpret_cast<HWND>(std::stoull(window, nullptr, 16)), WM_SYSCOMMAND, SC_MINIMIZE, 0));
  Ask({"wait", "--equals", "0", "visible", "--hwnd", window});

  const HungNetsh hung = HangTheNextNetsh();
  ASSERT_TRUE(hung.Found()) << "no netsh of the program hangs";
  RunningProgram& second = Launch();
  const std::optional<DWORD> secondExit = second.WaitForExit(20000);
  ASSERT_TRUE(secondExit.has_value()) << "the second start waited for the hung command";
  EXPECT_EQ(*secondExit, 0u);
  EXPECT_TRUE(hung.Running()) << "the hand-over was taken only once the command had ended";

  // Nothing of it runs while the command hangs; once the command has ended, the window comes back.
  while (hung.Running()) {
    ASSERT_EQ(Ask({"visible", "--hwnd", window}), "0") << "the hand-over ran in the middle of the command";
    Sleep(300);
  }
  ASSERT_TRUE(hung.LifetimeMs(0).has_value());
  Ask({"wait", "--timeout", "20000", "--equals", "1", "visible", "--hwnd", window});
  WaitForRows(list, {phone});
}

}  // namespace
}  // namespace qlx::e2e
