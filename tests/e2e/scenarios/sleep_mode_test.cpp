// Sleep mode through the real windows, in both console languages: the sleep toggle with its
// information window, the main window kept in the tray, the countdown when the last device leaves,
// closed when one comes back and started again at 60 when it leaves again, the action through the
// simulated console at the countdown's end or at once by its button, and Cancel ending sleep mode.
#include <windows.h>
#include <commctrl.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/support/driver_box.h"
#include "e2e/support/program_copy.h"
#include "e2e/support/quillox_scenario.h"
#include "e2e/support/shown_captions.h"
#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"
#include "sleep/mode/sleep_mode.h"
#include "ui/layout/main_window_layout.h"
#include "ui/layout/screen_sizes.h"
#include "texts/language.h"
#include "texts/localized_texts.h"
#include "texts/shown_texts.h"

namespace qlx::e2e {
namespace {

namespace texts = ui::shown::sleep;

constexpr const char* kPhoneMac = "00:1a:2b:3c:4d:5e";
constexpr const char* kPhoneAddress = "192.168.137.45";
constexpr const char* kLaptopMac = "a4:5e:60:11:22:33";
constexpr const char* kLaptopAddress = "192.168.137.112";

// One monitor tick as seen from outside: the monitor's interval, the pause before the countdown's
// sound when it opens, and the hosted-network query the tick runs through cmd under Wine.
constexpr int kMonitorIntervalMs = 5500;
constexpr int kOneTickMs = kMonitorIntervalMs + sleep::kAsteriskPauseMs + 1500;
constexpr int kCountdownMs = sleep::kCountdownStartSeconds * 1000;

// The sleep actions as the settings file and the settings dialog's list hold them.
constexpr int kShutdownAction = 0;
constexpr int kHibernateAction = 1;

struct ConsoleCase {
  hostsim::Language console;
  ui::Language language;  // the program speaks the console's language
};


HWND HandleOf(const std::string& driverHandle) {
  return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(std::stoull(driverHandle, nullptr, 16)));
}

// The texts of a tooltip's tools, where the tooltip belongs to another process: it copies each into
// memory of its own process, so a block is reserved there for the question and the answer.
std::vector<std::string> ToolTextsOf(HWND tooltip) {
  struct Question {
    TTTOOLINFOW tool;
    wchar_t text[1024];
  };
  std::vector<std::string> texts;
  DWORD pid = 0;
  GetWindowThreadProcessId(tooltip, &pid);
  const platform::win32::ScopedHandle process(
      OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid));
  if (!process) {
    ADD_FAILURE() << "cannot open process " << pid << " (error " << GetLastError() << ")";
    return texts;
  }
  auto* remote = static_cast<Question*>(
      VirtualAllocEx(process.get(), nullptr, sizeof(Question), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  if (!remote) {
    ADD_FAILURE() << "cannot reserve memory in process " << pid;
    return texts;
  }
  DWORD_PTR count = 0;
  SendMessageTimeoutW(tooltip, TTM_GETTOOLCOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000, &count);
  for (DWORD_PTR index = 0; index < count; ++index) {
    Question question{};
    question.tool.cbSize = sizeof(TTTOOLINFOW);
    question.tool.lpszText = remote->text;
    DWORD_PTR found = 0;
    if (!WriteProcessMemory(process.get(), remote, &question, sizeof question, nullptr) ||
        !SendMessageTimeoutW(tooltip, TTM_ENUMTOOLSW, index, reinterpret_cast<LPARAM>(remote), SMTO_ABORTIFHUNG,
                             5000, &found) ||
        !found || !ReadProcessMemory(process.get(), remote, &question, sizeof question, nullptr)) {
      continue;
    }
    // A tool whose text the owner gives on request leaves the pointer as it is.
    if (question.tool.lpszText != remote->text) continue;
    question.text[std::size(question.text) - 1] = L'\0';
    texts.push_back(platform::win32::Narrow(question.text));
  }
  VirtualFreeEx(process.get(), remote, 0, MEM_RELEASE);
  return texts;
}

class SleepMode : public QuilloxScenario, public ::testing::WithParamInterface<ConsoleCase> {
 protected:
  ui::Language Language() const { return GetParam().language; }
  std::string Pick(const ui::LanguageText& text) const { return std::string(text.Pick(Language())); }

  // Starts the program with the access point running, the given clients connected, the monitor on
  // and the sleep action chosen; `profileLines` go to [Profile] after the finished first start.
  std::string LaunchStarted(int action, const std::vector<std::pair<const char*, const char*>>& clients,
                            const std::string& profileLines) {
    if (GetParam().console == hostsim::Language::English) host->Control({"reset", "--lang", "en"});
    host->Control({"set", "started=yes"});
    for (const auto& [mac, address] : clients) host->Control({"client", "add", mac, address});
    program->WriteSettings("[Setting]\r\nLanguage=" + std::string(ui::LanguageValue(Language())) +
                           "\r\nAuto-update=1\r\nDevices=1\r\nAction=" + std::to_string(action) +
                           "\r\n[Profile]\r\nFStart=0\r\n" + profileLines);
    quillox_ = &Launch();
    const std::string window = WaitForMainWindow(*quillox_);
    if (window.empty()) return window;
    Ask({"wait", "--timeout", "20000", "--equals", "1", "visible", "--hwnd", window});
    FindSleepWindows();
    return window;
  }

  // The sleep toggle: the flat button the layout puts in the main window's top left corner. It is
  // shown once the program has seen the access point running.
  std::string SleepButton(const std::string& window) {
    const ui::ScreenSizes sizes = ui::ScreenSizesFor(CurrentDesktop().width, CurrentDesktop().height);
    const ui::MainWindowLayout layout = ui::MainWindowLayoutFor(sizes, ui::MainWindowMeasures{});
    const Box client = ParseBox(Ask({"rect", "--hwnd", window, "--part", "client"}));
    std::string button;
    for (const std::string& record : LinesOf(Ask({"children", "--hwnd", window, "--child-class", "QuilloxPanel"}))) {
      const std::vector<std::string> fields = FieldsOf(record);
      const Box box = ParseBox(fields.at(7));
      if (box.x - client.x == layout.btnchk.left && box.y - client.y == layout.btnchk.top &&
          box.width == layout.btnchk.width && box.height == layout.btnchk.height) {
        button = fields.at(0);
      }
    }
    EXPECT_FALSE(button.empty()) << "no sleep button where the layout puts it";
    if (!button.empty()) Ask({"wait", "--timeout", "20000", "--equals", "1", "visible", "--hwnd", button});
    return button;
  }

  // The program's own flat buttons are no system buttons: a click in the middle presses them.
  void ClickFlatButton(const std::string& button) {
    const Box box = ParseBox(Ask({"rect", "--hwnd", button, "--part", "client"}));
    Ask({"click-at", "--hwnd", button, "--at", std::to_string(box.width / 2) + "," + std::to_string(box.height / 2)});
  }

  // The information and countdown windows exist hidden from the start, without captions until they
  // are first shown; they are told apart by their controls: the information window has its check
  // box and one button, the countdown two buttons under its white band with the picture.
  void FindSleepWindows() {
    for (const std::string& record : LinesOf(Ask({"list", "--pid", quillox_->PidText(), "--class", "QuilloxForm"}))) {
      const std::string form = FieldsOf(record).at(0);
      int buttons = 0;
      int checkBoxes = 0;
      int bands = 0;
      int lists = 0;
      for (const std::string& child : LinesOf(Driver({"children", "--hwnd", form}).out)) {
        const std::string kind = FieldsOf(child).at(3);
        buttons += kind == "TButton";
        checkBoxes += kind == "Button";
        bands += kind == "QuilloxPanel";
        lists += kind == "SysListView32" || kind == "Edit" || kind == "ComboBox";
      }
      if (lists > 0) continue;
      if (buttons == 1 && checkBoxes == 1 && bands == 0) {
        EXPECT_TRUE(info_.empty()) << "two information windows";
        info_ = form;
      } else if (buttons == 2 && checkBoxes == 0 && bands > 0) {
        EXPECT_TRUE(countdown_.empty()) << "two countdown windows";
        countdown_ = form;
      }
    }
    EXPECT_FALSE(info_.empty()) << "no information window";
    EXPECT_FALSE(countdown_.empty()) << "no countdown window";
  }

  bool Visible(const std::string& window) { return Ask({"visible", "--hwnd", window}) == "1"; }

  // Waits up to `timeoutMs` for the window to be shown (or hidden); false when it was not.
  bool WaitShown(const std::string& window, bool shown, int timeoutMs) {
    return Driver({"wait", "--timeout", std::to_string(timeoutMs), "--equals", shown ? "1" : "0", "visible", "--hwnd",
                   window},
                  static_cast<unsigned>(timeoutMs) + 30000)
               .exitCode == 0;
  }

  // A text of the program as a label shows it: each lone CR a line break, read back as CR LF.
  static std::string AsShown(std::string_view text) {
    std::string shown;
    for (char c : text) shown += c == '\r' ? std::string("\r\n") : std::string(1, c);
    return shown;
  }

  // The countdown's text (the first label of its band), as it reads now.
  std::vector<std::string> CountdownLabel() const {
    return {"--hwnd", countdown_, "--child-class", "Static", "--child-index", "0"};
  }
  std::string CountdownText() {
    std::vector<std::string> words{"text"};
    for (const std::string& word : CountdownLabel()) words.push_back(word);
    return Ask(words);
  }

  // The seconds the countdown text shows: 60 for its first minute (0 is shown as the action starts);
  // nothing for another text.
  std::optional<int> SecondsShown(const std::string& text, sleep::SleepAction action) const {
    if (text == AsShown(sleep::CountdownFirstText(action, Language()))) return sleep::kCountdownStartSeconds;
    for (int seconds = 0; seconds < sleep::kCountdownStartSeconds; ++seconds) {
      if (text == AsShown(sleep::CountdownTickText(action, Language(), seconds))) return seconds;
    }
    return std::nullopt;
  }

  std::string SecondsText(int seconds, sleep::SleepAction action) const {
    return AsShown(sleep::CountdownTickText(action, Language(), seconds));
  }

  // Waits until the countdown shows `seconds` left; false when it did not within `timeoutMs`. The
  // driver watches the text itself, so no second of it is missed.
  bool WaitForSecondsLeft(int seconds, sleep::SleepAction action, int timeoutMs) {
    std::vector<std::string> words{"wait", "--timeout", std::to_string(timeoutMs), "--equals",
                                   SecondsText(seconds, action), "text"};
    for (const std::string& word : CountdownLabel()) words.push_back(word);
    return Driver(words, static_cast<unsigned>(timeoutMs) + 30000).exitCode == 0;
  }

  // The hint sleep mode gives the tray icon: the action as the settings list names it, and the count.
  std::string ExpectedHint(int action, int clients) const {
    const ui::LocalizedTextRow* item =
        ui::FindLocalizedText(ui::WindowName::TForm3, "cbb2", ui::TextProperty::ListItem, action);
    return sleep::SleepTrayHint(item ? item->text.Pick(Language()) : "?", clients, Language());
  }

  // The hints the notification area holds for its icons. Wine's taskbar gives each icon a tooltip in
  // the shell's process and shows it while the pointer rests on the icon, but on a scenario's desktop
  // the pointer does not stay where it is put; so the hints are read from the tooltips' tools.
  std::vector<std::string> TrayHints() {
    const std::string bar = Ask({"find", "--class", "Shell_TrayWnd"});
    const std::string shell = FieldsOf(Ask({"list", "--hwnd", bar})).at(1);
    std::vector<std::string> hints;
    for (const std::string& record : LinesOf(Ask({"list", "--pid", shell, "--class", "tooltips_class32"}))) {
      for (std::string& text : ToolTextsOf(HandleOf(FieldsOf(record).at(0)))) hints.push_back(std::move(text));
    }
    return hints;
  }

  // The runs of the simulated `shutdown`, as command lines.
  std::vector<std::string> ShutdownRuns() {
    std::vector<std::string> runs;
    for (const hostsim::RecordedRun& run : host->State().log) {
      if (run.program != "shutdown") continue;
      std::string line = run.program;
      for (const std::string& arg : run.args) line += " " + arg;
      runs.push_back(line);
    }
    return runs;
  }

  // The action goes through cmd, which ends on its own: its run reaches the log a moment later.
  std::vector<std::string> ShutdownRunsOnceThere(int timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    std::vector<std::string> runs = ShutdownRuns();
    while (runs.empty() && GetTickCount64() < deadline) {
      Sleep(100);
      runs = ShutdownRuns();
    }
    return runs;
  }

  std::string CountdownButton(const ui::LanguageText& caption) {
    return Ask({"find", "--hwnd", countdown_, "--child-class", "TButton", "--child-text", Pick(caption)});
  }

  RunningProgram* quillox_ = nullptr;
  std::string info_;
  std::string countdown_;
};

TEST_P(SleepMode, HibernatesOnceTheLastDeviceHasBeenGoneAMinute) {
  const sleep::SleepAction hibernate = sleep::SleepActionOf(kHibernateAction);
  const std::string window =
      LaunchStarted(kHibernateAction, {{kPhoneMac, kPhoneAddress}, {kLaptopMac, kLaptopAddress}}, /*profileLines=*/"");
  ASSERT_FALSE(window.empty());
  ASSERT_FALSE(info_.empty());
  ASSERT_FALSE(countdown_.empty());
  const std::string toggle = SleepButton(window);
  ASSERT_FALSE(toggle.empty());

  // The first press shows what sleep mode does; ticking the box keeps that from showing again.
  ClickFlatButton(toggle);
  ASSERT_TRUE(WaitShown(info_, true, 10000)) << "no information window";
  EXPECT_EQ(Ask({"text", "--hwnd", info_, "--caption-only"}), Pick(texts::kWindowCaption));
  EXPECT_TRUE(ControlTexts(info_).count(ComparableRowText(texts::kInfoText.Pick(Language()))));
  const std::string box =
      Ask({"find", "--hwnd", info_, "--child-class", "Button", "--child-text", Pick(texts::kInfoDoNotShowAgain)});
  EXPECT_EQ(Ask({"checked", "--hwnd", box}), "0");
  Ask({"click", "--hwnd", box});
  EXPECT_EQ(Ask({"checked", "--hwnd", box}), "1");
  Ask({"click", "--hwnd", info_, "--child-class", "TButton", "--child-text", "OK", "--post"});
  ASSERT_TRUE(WaitShown(info_, false, 10000)) << "OK left the information window open";
  EXPECT_EQ(IniValue(program->ReadSettings().value_or(""), "Profile", "InfoMode"), "1");

  // The next tick keeps the window in the tray while devices are connected.
  EXPECT_TRUE(WaitShown(window, false, kOneTickMs)) << "the main window stays on screen in sleep mode";
  EXPECT_FALSE(Visible(countdown_)) << "a countdown while two devices are connected";
  EXPECT_THAT(TrayHints(), ::testing::Contains(ExpectedHint(kHibernateAction, 2)));

  // Both devices leave: the countdown opens within one tick, at its first minute.
  host->Control({"client", "clear"});
  ASSERT_TRUE(WaitShown(countdown_, true, kOneTickMs)) << "no countdown after the last device left";
  EXPECT_EQ(Ask({"text", "--hwnd", countdown_, "--caption-only"}), Pick(texts::kWindowCaption));
  std::optional<int> seconds = SecondsShown(CountdownText(), hibernate);
  ASSERT_TRUE(seconds.has_value()) << CountdownText();
  EXPECT_GE(*seconds, sleep::kCountdownStartSeconds - 3);
  // Its note and buttons; the action button names the shutdown whichever action is chosen.
  const std::set<std::string> shown = ControlTexts(countdown_);
  for (const ui::LanguageText* text : {&texts::kCountdownNote, &texts::kActionButton, &texts::kCancelButton}) {
    EXPECT_TRUE(shown.count(ComparableRowText(text->Pick(Language())))) << text->Pick(Language());
  }

  // Left to run down a little, so that a second countdown that went on from here would show it.
  const int secondsWhenBack = 50;
  ASSERT_TRUE(WaitForSecondsLeft(secondsWhenBack, hibernate, 15000)) << CountdownText();
  host->Control({"client", "add", kPhoneMac, kPhoneAddress});
  EXPECT_TRUE(WaitShown(countdown_, false, kOneTickMs)) << "the countdown stays open with a device back";
  EXPECT_FALSE(Visible(window)) << "a device coming back ended sleep mode";
  EXPECT_EQ(ShutdownRuns(), std::vector<std::string>{});

  // It leaves again: sleep mode is still on, and the countdown starts again from a full minute.
  host->Control({"client", "clear"});
  ASSERT_TRUE(WaitShown(countdown_, true, kOneTickMs)) << "no countdown after the device left again";
  const ULONGLONG shownAt = GetTickCount64();
  seconds = SecondsShown(CountdownText(), hibernate);
  ASSERT_TRUE(seconds.has_value()) << CountdownText();
  EXPECT_GE(*seconds, sleep::kCountdownStartSeconds - 3) << "the countdown went on from where it was closed";
  EXPECT_THAT(TrayHints(), ::testing::Contains(ExpectedHint(kHibernateAction, 0)));

  // Left alone, it counts down to the last second and then hibernates, once.
  ASSERT_TRUE(WaitForSecondsLeft(1, hibernate, kCountdownMs + 5000)) << CountdownText();
  // The last tick shows 0 before it runs the action, so a log read while 1 still shows is one from
  // before the action was due.
  const std::vector<std::string> runsAtTheLastSecond = ShutdownRuns();
  if (CountdownText() == SecondsText(1, hibernate)) {
    EXPECT_EQ(runsAtTheLastSecond, std::vector<std::string>{}) << "the action ran before the last second";
  }
  EXPECT_TRUE(WaitShown(countdown_, false, 3000)) << "the countdown stays open after its last second";
  EXPECT_EQ(ShutdownRunsOnceThere(5000), std::vector<std::string>{"shutdown /h"});
  const ULONGLONG actionAfterMs = GetTickCount64() - shownAt;
  EXPECT_GE(actionAfterMs, static_cast<ULONGLONG>(kCountdownMs - 4000));
  EXPECT_LE(actionAfterMs, static_cast<ULONGLONG>(kCountdownMs + 8000));

  // The action does not end sleep mode: with nobody connected the next tick counts down again.
  EXPECT_TRUE(WaitShown(countdown_, true, kOneTickMs)) << "sleep mode ended with the action";
  EXPECT_FALSE(Visible(window));
  EXPECT_FALSE(Visible(info_)) << "the information window came back although its box was ticked";
  EXPECT_EQ(ShutdownRuns(), std::vector<std::string>{"shutdown /h"});
}

TEST_P(SleepMode, ActionButtonShutsDownAtOnceAndCancelEndsSleepMode) {
  const sleep::SleepAction shutdown = sleep::SleepActionOf(kShutdownAction);
  // Nobody connected, and the information window already declined.
  const std::string window = LaunchStarted(kShutdownAction, {}, "InfoMode=1\r\n");
  ASSERT_FALSE(window.empty());
  ASSERT_FALSE(info_.empty());
  ASSERT_FALSE(countdown_.empty());
  const std::string toggle = SleepButton(window);
  ASSERT_FALSE(toggle.empty());

  ClickFlatButton(toggle);
  ASSERT_TRUE(WaitShown(countdown_, true, kOneTickMs)) << "no countdown with nobody connected";
  EXPECT_FALSE(Visible(info_)) << "the information window shows although it was declined";
  EXPECT_FALSE(Visible(window));
  const std::optional<int> seconds = SecondsShown(CountdownText(), shutdown);
  ASSERT_TRUE(seconds.has_value()) << CountdownText();
  EXPECT_GE(*seconds, sleep::kCountdownStartSeconds - 3);

  // The action button does not wait for the minute.
  Ask({"click", "--hwnd", CountdownButton(texts::kActionButton), "--post"});
  EXPECT_EQ(ShutdownRunsOnceThere(5000), std::vector<std::string>{"shutdown /p"});
  EXPECT_TRUE(WaitShown(countdown_, false, 3000)) << "the countdown stays open after its action";
  EXPECT_FALSE(Visible(window)) << "the action ended sleep mode";

  // Sleep mode is still on, so the countdown comes back; Cancel ends sleep mode and brings the
  // window back from the tray.
  ASSERT_TRUE(WaitShown(countdown_, true, kOneTickMs)) << "no countdown after the action";
  Ask({"click", "--hwnd", CountdownButton(texts::kCancelButton), "--post"});
  EXPECT_TRUE(WaitShown(countdown_, false, 5000)) << "Cancel left the countdown open";
  EXPECT_TRUE(WaitShown(window, true, 5000)) << "Cancel left the main window in the tray";

  // A tick later the monitor lists a new device as usual instead of sending the window away again.
  const std::string list = Ask({"find", "--hwnd", window, "--child-class", "SysListView32"});
  host->Control({"client", "add", kPhoneMac, kPhoneAddress});
  EXPECT_EQ(Driver({"wait", "--timeout", std::to_string(kOneTickMs), "--equals", "1", "lv-count", "--hwnd", list})
                .exitCode,
            0)
      << "the device list did not follow the network after Cancel";
  EXPECT_TRUE(Visible(window)) << "sleep mode went on after Cancel";
  EXPECT_FALSE(Visible(countdown_));
  EXPECT_EQ(ShutdownRuns(), std::vector<std::string>{"shutdown /p"});
}

INSTANTIATE_TEST_SUITE_P(Console, SleepMode,
                         ::testing::Values(ConsoleCase{hostsim::Language::Russian, ui::Language::Russian},
                                           ConsoleCase{hostsim::Language::English, ui::Language::English}),
                         [](const ::testing::TestParamInfo<ConsoleCase>& info) {
                           return info.param.console == hostsim::Language::English ? std::string("English")
                                                                                  : std::string("Russian");
                         });

}  // namespace
}  // namespace qlx::e2e
