// Acting on windows: the effect each action has on the window is what is checked, not the answer.
#include "driver_test_fixture.h"
#include "platform/win32/wide_text.h"

namespace qlx::testing {
namespace {

using platform::win32::Narrow;

std::string TextOfWindow(HWND window) {
  wchar_t text[512] = {};
  // Reads at most 511 characters plus the terminator; longer text is cut before it is narrowed.
  GetWindowTextW(window, text, 512);
  return Narrow(text);
}

TEST_F(DriverTest, ClickPressesButtonsHiddenOnesIncluded) {
  DriverRun run = OnControl("click", kPressMeId);
  EXPECT_EQ(run.exitCode, 0) << run;
  // On success the driver prints the handle of the control it acted on, followed by a newline.
  EXPECT_EQ(run.out, HandleText(windows.control(kPressMeId)) + "\n");
  EXPECT_EQ(windows.Notifications(kPressMeId, BN_CLICKED), 1);

  // The hand-over of a second start: caption, then the hidden child button by class and text.
  DriverRun handOver =
      Drive({"click", "--caption", kTopCaption, "--child-class", "TButton", "--child-text", "btnRun2"});
  EXPECT_EQ(handOver.exitCode, 0) << handOver;
  // The button is hidden and placed at -100, so only a message-based click can reach it.
  EXPECT_EQ(windows.Notifications(kRun2Id, BN_CLICKED), 1);

  DriverRun posted = OnControl("click", kSecondButtonId, {"--post"});
  EXPECT_EQ(posted.exitCode, 0) << posted;
  EXPECT_EQ(windows.Notifications(kSecondButtonId, BN_CLICKED), 1);
}

// Both a disabled button and a static label must fail, and the failed click must not reach the
// parent.
TEST_F(DriverTest, ClickRefusesWhatAUserCouldNotPress) {
  EnableWindow(windows.control(kSecondButtonId), FALSE);
  ExpectFailure(OnControl("click", kSecondButtonId));
  ExpectFailure(OnControl("click", kLabelId));
  EXPECT_EQ(windows.Notifications(kSecondButtonId, BN_CLICKED), 0);
}

struct MouseSeen {
  UINT message;
  int x, y;
  bool operator==(const MouseSeen&) const = default;
};

// Low and high words are cast to short so that negative client coordinates survive: a low word of
// 0xFFFF becomes -1.
std::vector<MouseSeen> MouseMessages(const DriverTestWindows& windows, HWND window) {
  std::vector<MouseSeen> seen;
  for (const RecordedMessage& m : windows.ReceivedAll(window)) {
    if (m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST) {
      seen.push_back({m.message, static_cast<short>(LOWORD(m.lParam)), static_cast<short>(HIWORD(m.lParam))});
    }
  }
  return seen;
}

TEST_F(DriverTest, ClickAtReachesTheInnermostWindowAtThePoint) {
  HWND pad = windows.control(kPadId);
  POINT onScreen{25, 35};
  ClientToScreen(pad, &onScreen);
  struct Case {
    std::vector<std::string> words;
    std::vector<MouseSeen> expected;
  };
  // In the second case the top window's point 410,305 lies on the pad at 400,300, giving 10,5 in
  // pad coordinates. The screen case converts the pad's 25,35 to screen coordinates and expects it
  // back. The second press of the double case arrives as WM_LBUTTONDBLCLK because the pad class
  // has CS_DBLCLKS.
  const Case cases[] = {
      {{"click-at", "--caption", kTopCaption, "--child-id", "110", "--at", "20,30"},
       {{WM_MOUSEMOVE, 20, 30}, {WM_LBUTTONDOWN, 20, 30}, {WM_LBUTTONUP, 20, 30}}},
      // A point of the top window that lies on the pad (placed at 400,300) goes to the pad.
      {{"click-at", "--caption", kTopCaption, "--at", "410,305"},
       {{WM_MOUSEMOVE, 10, 5}, {WM_LBUTTONDOWN, 10, 5}, {WM_LBUTTONUP, 10, 5}}},
      {{"click-at", "--caption", kTopCaption, "--at", std::to_string(onScreen.x) + "," + std::to_string(onScreen.y),
        "--screen"},
       {{WM_MOUSEMOVE, 25, 35}, {WM_LBUTTONDOWN, 25, 35}, {WM_LBUTTONUP, 25, 35}}},
      {{"click-at", "--caption", kTopCaption, "--child-id", "110", "--at", "1,2", "--double"},
       {{WM_MOUSEMOVE, 1, 2},
        {WM_LBUTTONDOWN, 1, 2},
        {WM_LBUTTONUP, 1, 2},
        {WM_LBUTTONDBLCLK, 1, 2},
        {WM_LBUTTONUP, 1, 2}}},
      {{"click-at", "--caption", kTopCaption, "--child-id", "110", "--at", "7,8", "--button", "right"},
       {{WM_MOUSEMOVE, 7, 8}, {WM_RBUTTONDOWN, 7, 8}, {WM_RBUTTONUP, 7, 8}}},
  };
  for (const Case& c : cases) {
    // Cleared per case so that messages from an earlier case don't appear in this one's expected
    // sequence.
    windows.Forget();
    DriverRun run = Drive(c.words);
    EXPECT_EQ(run.exitCode, 0) << ::testing::PrintToString(c.words) << run;
    EXPECT_EQ(run.out, HandleText(pad) + "\n");
    EXPECT_EQ(MouseMessages(windows, pad), c.expected) << ::testing::PrintToString(c.words);
  }
}

TEST_F(DriverTest, ClickAtWithRealInputPressesTheButtonUnderThePointer) {
  // Real input goes to the foreground window, and the pumps let queued input be dispatched; 50,14
  // lies inside the 100 by 28 button.
  SetForegroundWindow(windows.top());
  PumpMessagesFor(100);
  DriverRun run = OnControl("click-at", kPressMeId, {"--at", "50,14", "--input"});
  EXPECT_EQ(run.exitCode, 0) << run;
  PumpMessagesFor(300);
  EXPECT_EQ(windows.Notifications(kPressMeId, BN_CLICKED), 1);
}

TEST_F(DriverTest, ComboSelectChangesSelectionAndTellsTheParentOnce) {
  struct Case {
    std::initializer_list<std::string> options;
    int expected;
  };
  // Items are Alpha 0, Бета 1, Gamma 2; the last case leaves the selection at 1 again.
  const Case cases[] = {{{"--item", "Gamma"}, 2}, {{"--item-index", "0"}, 0}, {{"--item", "Бета"}, 1}};
  for (const Case& c : cases) {
    windows.Forget();
    DriverRun run = OnControl("combo-select", kComboId, c.options);
    EXPECT_EQ(run.exitCode, 0) << run;
    EXPECT_EQ(run.out, std::to_string(c.expected) + "\n");
    EXPECT_EQ(SendMessageW(windows.control(kComboId), CB_GETCURSEL, 0, 0), c.expected);
    EXPECT_EQ(windows.Notifications(kComboId, CBN_SELCHANGE), 1);
  }
  windows.Forget();
  // A lowercase name, index 3 of a three-item list and a non-combo control must all fail and leave
  // selection 1 without any CBN_SELCHANGE.
  ExpectFailure(OnControl("combo-select", kComboId, {"--item", "gamma"}));
  ExpectFailure(OnControl("combo-select", kComboId, {"--item-index", "3"}));
  ExpectFailure(OnControl("combo-select", kEditId, {"--item-index", "0"}));
  EXPECT_EQ(SendMessageW(windows.control(kComboId), CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(windows.Notifications(kComboId, CBN_SELCHANGE), 0);
}

TEST_F(DriverTest, SetTextChangesTheTextAndTheParentHearsItOnce) {
  for (int id : {kEditId, kMultiLineEditId}) {
    windows.Forget();
    DriverRun run = OnControl("set-text", id, {"--to", "Имя сети 5"});
    EXPECT_EQ(run.exitCode, 0) << run;
    EXPECT_EQ(TextOfWindow(windows.control(id)), "Имя сети 5");
    EXPECT_EQ(windows.Notifications(id, EN_CHANGE), 1) << "control " << id;
  }
  // A static label also accepts set-text, including empty text.
  EXPECT_EQ(OnControl("set-text", kLabelId, {"--to", ""}).exitCode, 0);
  EXPECT_EQ(TextOfWindow(windows.control(kLabelId)), "");
}

struct KeySeen {
  UINT message;
  WPARAM key;
  bool altContext;
  bool release;
  bool operator==(const KeySeen&) const = default;
};

std::vector<KeySeen> KeyMessages(const DriverTestWindows& windows, HWND window) {
  std::vector<KeySeen> seen;
  for (const RecordedMessage& m : windows.ReceivedAll(window)) {
    if (m.message == WM_KEYDOWN || m.message == WM_KEYUP || m.message == WM_SYSKEYDOWN || m.message == WM_SYSKEYUP) {
      // Bit 29 is the context code set while Alt is held, and bit 31 is the transition state set
      // on release; an Alt release sets both.
      seen.push_back({m.message, m.wParam, (m.lParam & (1 << 29)) != 0, (m.lParam & (1u << 31)) != 0});
    }
  }
  return seen;
}

TEST_F(DriverTest, KeysArriveAsTheKeyboardWouldSendThem) {
  struct Case {
    std::vector<std::string> keys;
    std::vector<KeySeen> expected;
  };
  // Chords press keys in the order given and release them in reverse. Keys held with Alt arrive as
  // system key messages carrying the context bit, names are matched without regard to case, and
  // vk:0x7B gives a raw key code.
  const Case cases[] = {
      {{"Enter"}, {{WM_KEYDOWN, VK_RETURN, false, false}, {WM_KEYUP, VK_RETURN, false, true}}},
      {{"Alt+F4"},
       {{WM_SYSKEYDOWN, VK_MENU, true, false},
        {WM_SYSKEYDOWN, VK_F4, true, false},
        {WM_SYSKEYUP, VK_F4, true, true},
        {WM_SYSKEYUP, VK_MENU, true, true}}},
      {{"ctrl+a", "Down"},
       {{WM_KEYDOWN, VK_CONTROL, false, false},
        {WM_KEYDOWN, 'A', false, false},
        {WM_KEYUP, 'A', false, true},
        {WM_KEYUP, VK_CONTROL, false, true},
        {WM_KEYDOWN, VK_DOWN, false, false},
        {WM_KEYUP, VK_DOWN, false, true}}},
      {{"Alt"}, {{WM_SYSKEYDOWN, VK_MENU, true, false}, {WM_SYSKEYUP, VK_MENU, true, true}}},
      {{"vk:0x7B"}, {{WM_KEYDOWN, VK_F12, false, false}, {WM_KEYUP, VK_F12, false, true}}},
  };
  HWND pad = windows.control(kPadId);
  for (const Case& c : cases) {
    windows.Forget();
    std::vector<std::string> words{"keys", "--caption", kTopCaption, "--child-id", "110"};
    words.insert(words.end(), c.keys.begin(), c.keys.end());
    DriverRun run = Drive(words);
    EXPECT_EQ(run.exitCode, 0) << run;
    EXPECT_EQ(KeyMessages(windows, pad), c.expected) << ::testing::PrintToString(c.keys);
  }
}

TEST_F(DriverTest, AltF4OnTheWindowAsksItToClose) {
  DriverRun run = OnTop("keys", {"Alt+F4"});
  EXPECT_EQ(run.exitCode, 0) << run;
  // The key messages go through DefWindowProc on the top window, which turns them into exactly one
  // WM_CLOSE.
  EXPECT_EQ(windows.Received(windows.top(), WM_CLOSE).size(), 1u);
}

TEST_F(DriverTest, KeysAndTextCanGoToTheFocusedControl) {
  HWND pad = windows.control(kPadId);
  SetFocus(pad);
  DriverRun keys = OnTop("keys", {"Esc", "--to-focus"});
  EXPECT_EQ(keys.out, HandleText(pad) + "\n") << keys;
  EXPECT_EQ(KeyMessages(windows, pad),
            (std::vector<KeySeen>{{WM_KEYDOWN, VK_ESCAPE, false, false}, {WM_KEYUP, VK_ESCAPE, false, true}}));

  windows.Forget();
  DriverRun typed = OnTop("type", {"--text", "Hi ы", "--to-focus"});
  EXPECT_EQ(typed.exitCode, 0) << typed;
  std::wstring chars;
  for (const RecordedMessage& m : windows.Received(pad, WM_CHAR)) chars += static_cast<wchar_t>(m.wParam);
  // The typed text comes as one WM_CHAR per character, the Cyrillic letter as U+044B.
  EXPECT_EQ(chars, L"Hi \x044B");
}

TEST_F(DriverTest, KeysWithRealInputReachTheFocusedControl) {
  HWND pad = windows.control(kPadId);
  SetForegroundWindow(windows.top());
  SetFocus(pad);
  PumpMessagesFor(100);
  windows.Forget();
  DriverRun run = OnTop("keys", {"Shift+Tab", "--input"});
  EXPECT_EQ(run.exitCode, 0) << run;
  PumpMessagesFor(300);
  // Shift+Tab with real input must reach the pad as four separate key messages, not as focus
  // movement.
  EXPECT_EQ(KeyMessages(windows, pad), (std::vector<KeySeen>{{WM_KEYDOWN, VK_SHIFT, false, false},
                                                             {WM_KEYDOWN, VK_TAB, false, false},
                                                             {WM_KEYUP, VK_TAB, false, true},
                                                             {WM_KEYUP, VK_SHIFT, false, true}}));
}

TEST_F(DriverTest, CloseAsksTheWindowToClose) {
  // A hidden window is still found by its caption; RecordingProc swallows WM_CLOSE, so both
  // windows survive for the second close.
  DriverRun run = Drive({"close", "--caption", kHiddenCaption});
  EXPECT_EQ(run.exitCode, 0) << run;
  EXPECT_EQ(windows.Received(windows.hiddenTop(), WM_CLOSE).size(), 1u);
  EXPECT_EQ(OnTop("close", {"--post"}).exitCode, 0);
  EXPECT_EQ(windows.Received(windows.top(), WM_CLOSE).size(), 1u);
}

}  // namespace
}  // namespace qlx::testing
