// Sleep mode through the real windows, in both console languages: the sleep toggle with its
// information window, the main window kept in the tray, the countdown when the last device leaves,
// closed when one comes back and started again at 60 when it leaves again, the action through the
// simulated console a minute by the clock after the countdown appeared (also while netsh answers
// late) or at once by its button, and Cancel ending sleep mode. What a poll does is waited for in the
// host's netsh runs, not in time.
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <iostream>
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

constexpr int kCountdownMs = sleep::kCountdownStartSeconds * 1000;
// How far the action may lie from the countdown's minute, measured from outside: the countdown's tick
// and the moment the scenario sees the window appear.
constexpr std::int64_t kActionToleranceMs = 1500;
// While sleep mode is on, each tick of the monitor asks netsh once for the hosted network's status.
constexpr std::int64_t kNetshRunsPerSleepPoll = 1;
// Without sleep mode a tick asks it twice (the status, then the clients).
constexpr std::int64_t kNetshRunsPerPoll = 2;

std::int64_t WallClockMs() {
  // The simulator stamps the runs it records with the wall clock.
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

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

  // Waits until `holds` is true after a change of the host; false when it was not by the time the
  // monitor's polls must have acted on the change. The bound is counted in the host's netsh runs, not
  // in time: the first poll that starts from now reads the host as it is, and it has acted once the
  // poll after it has begun. A loaded machine slows the polls down but does not change their order.
  bool HoldsByThePoll(const std::function<bool()>& holds, std::int64_t netshRunsPerPoll = kNetshRunsPerPoll) {
    const std::int64_t last = host->Runs("netsh") + 2 * netshRunsPerPoll;
    for (;;) {
      // Read before the check, so that a poll seen to have begun follows every effect checked for.
      const std::int64_t runs = host->Runs("netsh");
      if (holds()) return true;
      if (runs >= last) return false;
      if (!host->WaitForRuns("netsh", runs + 1)) {
        ADD_FAILURE() << "the program stopped polling the host";
        return false;
      }
    }
  }
  bool WaitShownByThePoll(const std::string& window, bool shown) {
    return HoldsByThePoll([&] { return Visible(window) == shown; });
  }

  // Returns once the poll that is running now (or the last one) has ended: the next one has begun.
  void WaitForThePollToEnd(std::int64_t netshRunsPerPoll = kNetshRunsPerSleepPoll) {
    EXPECT_TRUE(host->WaitForRuns("netsh", host->Runs("netsh") + netshRunsPerPoll))
        << "the program stopped polling the host";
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

  // Waits until the countdown shows at most `seconds` left; false when it did not within `timeoutMs`.
  // A tick held back by a console command may skip a second, so no one second is waited for.
  bool WaitForSecondsLeft(int seconds, sleep::SleepAction action, int timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    for (;;) {
      const std::optional<int> shown = SecondsShown(CountdownText(), action);
      if (shown && *shown <= seconds) return true;
      if (GetTickCount64() >= deadline) return false;
    }
  }

  // The countdown as it appeared: when (wall clock) and the seconds its text showed at that moment.
  struct Appearance {
    std::int64_t atMs = 0;
    std::optional<int> secondsShown;
  };
  // Waits for the countdown to appear after a change of the host, bounded by the monitor's polls as
  // HoldsByThePoll is. The window and its text are watched from here, without a driver run in between,
  // so the moment and the first text are known to a few milliseconds; nothing when it did not appear.
  std::optional<Appearance> WaitForCountdownToAppear(sleep::SleepAction action) {
    const HWND window = HandleOf(countdown_);
    std::vector<std::string> find{"find"};
    for (const std::string& word : CountdownLabel()) find.push_back(word);
    const HWND label = HandleOf(Ask(find));
    const std::int64_t last = host->Runs("netsh") + 2 * kNetshRunsPerPoll;
    for (;;) {
      const std::int64_t runs = host->Runs("netsh");
      if ((GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0) {
        Appearance appearance;
        appearance.atMs = WallClockMs();
        wchar_t text[512] = {};
        GetWindowTextW(label, text, static_cast<int>(std::size(text)));
        appearance.secondsShown = SecondsShown(platform::win32::Narrow(text), action);
        return appearance;
      }
      if (runs >= last) return std::nullopt;
      Sleep(10);
    }
  }

  // The hint sleep mode gives the tray icon: the action as the settings list names it, and the count.
  std::string ExpectedHint(int action, int clients) const {
    const ui::LocalizedTextRow* item =
        ui::FindLocalizedText(ui::WindowName::TForm3, "cbb2", ui::TextProperty::ListItem, action);
    return ComparableRowText(sleep::SleepTrayHint(item ? item->text.Pick(Language()) : "?", clients, Language()));
  }

  // The hints the notification area holds for its icons, made comparable (shown_captions.h). Wine's
  // taskbar shows them while the pointer rests on an icon, but on a scenario's desktop the pointer does
  // not stay where it is put; the driver reads them from the icons' tooltips instead.
  std::vector<std::string> TrayHints() {
    std::vector<std::string> hints;
    for (const std::string& record : LinesOf(Ask({"tray-icons"}))) {
      hints.push_back(ComparableText(FieldsOf(record).at(2)));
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

  // When the simulated `shutdown` first ran (wall clock), once it has.
  std::optional<std::int64_t> FirstShutdownAtMs() {
    for (const hostsim::RecordedRun& run : host->State().log) {
      if (run.program == "shutdown") return run.atMs;
    }
    return std::nullopt;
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
  EXPECT_TRUE(WaitShownByThePoll(window, false)) << "the main window stays on screen in sleep mode";
  WaitForThePollToEnd();
  EXPECT_FALSE(Visible(countdown_)) << "a countdown while two devices are connected";
  EXPECT_THAT(TrayHints(), ::testing::Contains(ExpectedHint(kHibernateAction, 2)));

  // Both devices leave: the countdown opens with the next poll, at its first minute.
  host->Control({"client", "clear"});
  std::optional<Appearance> appeared = WaitForCountdownToAppear(hibernate);
  ASSERT_TRUE(appeared.has_value()) << "no countdown after the last device left";
  EXPECT_EQ(Ask({"text", "--hwnd", countdown_, "--caption-only"}), Pick(texts::kWindowCaption));
  ASSERT_TRUE(appeared->secondsShown.has_value()) << CountdownText();
  EXPECT_EQ(*appeared->secondsShown, sleep::kCountdownStartSeconds);
  // Its note and buttons; the action button names the shutdown whichever action is chosen.
  const std::set<std::string> shown = ControlTexts(countdown_);
  for (const ui::LanguageText* text : {&texts::kCountdownNote, &texts::kActionButton, &texts::kCancelButton}) {
    EXPECT_TRUE(shown.count(ComparableRowText(text->Pick(Language())))) << text->Pick(Language());
  }

  // Left to run down a little, so that a second countdown that went on from here would show it.
  const int secondsWhenBack = 50;
  ASSERT_TRUE(WaitForSecondsLeft(secondsWhenBack, hibernate, 15000)) << CountdownText();
  host->Control({"client", "add", kPhoneMac, kPhoneAddress});
  EXPECT_TRUE(WaitShownByThePoll(countdown_, false)) << "the countdown stays open with a device back";
  WaitForThePollToEnd();
  EXPECT_FALSE(Visible(window)) << "a device coming back ended sleep mode";
  EXPECT_EQ(ShutdownRuns(), std::vector<std::string>{});

  // It leaves again: sleep mode is still on, and the countdown starts again from a full minute. From
  // now on every netsh answers two seconds late; the countdown's ticks wait while it runs, but its
  // minute is the clock's.
  host->Control({"fault", "slow", "netsh", "2000"});
  host->Control({"client", "clear"});
  appeared = WaitForCountdownToAppear(hibernate);
  ASSERT_TRUE(appeared.has_value()) << "no countdown after the device left again";
  ASSERT_TRUE(appeared->secondsShown.has_value()) << CountdownText();
  EXPECT_EQ(*appeared->secondsShown, sleep::kCountdownStartSeconds) << "the countdown went on from where it was closed";
  EXPECT_THAT(TrayHints(), ::testing::Contains(ExpectedHint(kHibernateAction, 0)));

  // Left alone, it counts down and then hibernates, once, a minute after it appeared.
  ASSERT_TRUE(WaitForSecondsLeft(10, hibernate, kCountdownMs)) << CountdownText();
  EXPECT_EQ(ShutdownRuns(), std::vector<std::string>{}) << "the action ran before the minute was over";
  EXPECT_TRUE(WaitShown(countdown_, false, 20000)) << "the countdown stays open after its minute";
  EXPECT_EQ(ShutdownRunsOnceThere(5000), std::vector<std::string>{"shutdown /h"});
  const std::optional<std::int64_t> actionAt = FirstShutdownAtMs();
  ASSERT_TRUE(actionAt.has_value());
  const std::int64_t actionAfterMs = *actionAt - appeared->atMs;
  std::cout << "the action ran " << actionAfterMs << " ms after the countdown appeared (netsh answering 2 s late)\n";
  EXPECT_GE(actionAfterMs, kCountdownMs - kActionToleranceMs);
  EXPECT_LE(actionAfterMs, kCountdownMs + kActionToleranceMs);
  host->Control({"fault", "clear", "netsh"});

  // The action does not end sleep mode: with nobody connected the next tick counts down again.
  EXPECT_TRUE(WaitShownByThePoll(countdown_, true)) << "sleep mode ended with the action";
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
  const std::optional<Appearance> appeared = WaitForCountdownToAppear(shutdown);
  ASSERT_TRUE(appeared.has_value()) << "no countdown with nobody connected";
  EXPECT_FALSE(Visible(info_)) << "the information window shows although it was declined";
  EXPECT_FALSE(Visible(window));
  ASSERT_TRUE(appeared->secondsShown.has_value()) << CountdownText();
  EXPECT_EQ(*appeared->secondsShown, sleep::kCountdownStartSeconds);

  // The action button does not wait for the minute.
  Ask({"click", "--hwnd", CountdownButton(texts::kActionButton), "--post"});
  EXPECT_EQ(ShutdownRunsOnceThere(5000), std::vector<std::string>{"shutdown /p"});
  EXPECT_TRUE(WaitShown(countdown_, false, 3000)) << "the countdown stays open after its action";
  EXPECT_FALSE(Visible(window)) << "the action ended sleep mode";

  // Sleep mode is still on, so the countdown comes back; Cancel ends sleep mode and brings the
  // window back from the tray.
  ASSERT_TRUE(WaitShownByThePoll(countdown_, true)) << "no countdown after the action";
  Ask({"click", "--hwnd", CountdownButton(texts::kCancelButton), "--post"});
  EXPECT_TRUE(WaitShown(countdown_, false, 5000)) << "Cancel left the countdown open";
  EXPECT_TRUE(WaitShown(window, true, 5000)) << "Cancel left the main window in the tray";

  // A tick later the monitor lists a new device as usual instead of sending the window away again.
  const std::string list = Ask({"find", "--hwnd", window, "--child-class", "SysListView32"});
  host->Control({"client", "add", kPhoneMac, kPhoneAddress});
  EXPECT_TRUE(HoldsByThePoll([&] { return Ask({"lv-count", "--hwnd", list}) == "1"; }))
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
