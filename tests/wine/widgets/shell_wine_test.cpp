// The pieces that talk to the shell and run loops of their own: the tray icon, the animation clip,
// modal windows, message boxes, popup menus, the taskbar indicator, screen metrics and the cursor.
#include <windows.h>
#include <shellapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/win32/widgets/tray_icon_peer.h"
#include "platform/win32/widgets/window_messages.h"
#include "support/temp_dir.h"
#include "support/widgets_clip_writer.h"
#include "test_fixture.h"

namespace qlx::widgets::wine_test {
namespace {

size_t ThreadsOfThisProcess() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return 0;
  size_t count = 0;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
  }
  CloseHandle(snapshot);
  return count;
}

using win32::TrayIconPeer;

// A callback of a version-4 icon: the event in the low word of lParam, the point in wParam.
void SendTrayEvent(HWND window, UINT event, int x = 0, int y = 0) {
  SendMessageW(window, win32::kTrayCallbackMessage, MAKEWPARAM(static_cast<WORD>(x), static_cast<WORD>(y)),
               MAKELPARAM(event, TrayIconPeer::kIconId));
}

class ShellTest : public RealWindowsTest {
 protected:
  TrayIconPeer& Tray() { return dynamic_cast<TrayIconPeer&>(*form->cltrycn1.GetPeer()); }
};

TEST_F(ShellTest, TrayIconIsAddedWithVersion4AndTakesHintAndBalloons) {
  form->cltrycn1.SetVisible(true);
  ASSERT_TRUE(Tray().Added()) << "Shell_NotifyIcon(NIM_ADD) failed";
  EXPECT_TRUE(Tray().Version4());
  form->cltrycn1.SetHint(std::string(200, 'h'));
  EXPECT_EQ(form->cltrycn1.Hint().size(), 127u);
  EXPECT_TRUE(form->cltrycn1.ShowBalloon("Phone is connected", " ", 1, 50));
  EXPECT_TRUE(form->cltrycn1.ShowBalloon(std::string(100, 'T'), std::string(400, 't'), 3, 60))
      << "long texts are cut to what the shell holds";
}

TEST_F(ShellTest, TrayCallbacksBecomeEvents) {
  form->cltrycn1.SetVisible(true);
  std::vector<std::string> seen;
  form->cltrycn1.onMouseDown = [&](const MouseArgs& m) {
    seen.push_back("down " + std::to_string(m.x) + "," + std::to_string(m.y));
  };
  form->cltrycn1.onClick = [&] { seen.push_back("click"); };
  form->cltrycn1.onDblClick = [&] { seen.push_back("double"); };
  form->cltrycn1.onBalloonClick = [&] { seen.push_back("balloon click"); };
  form->cltrycn1.onBalloonTimeout = [&] { seen.push_back("balloon timeout"); };

  HWND tray = Tray().Window();
  SendTrayEvent(tray, WM_LBUTTONDOWN, 1300, 750);
  SendTrayEvent(tray, WM_LBUTTONUP, 1300, 750);
  SendTrayEvent(tray, WM_LBUTTONDBLCLK, 1300, 750);
  SendTrayEvent(tray, WM_LBUTTONUP, 1300, 750);
  SendTrayEvent(tray, NIN_BALLOONUSERCLICK);
  SendTrayEvent(tray, NIN_BALLOONTIMEOUT);
  const std::vector<std::string> expected = {"down 1300,750", "click", "down 1300,750", "double",
                                             "balloon click", "balloon timeout"};
  EXPECT_EQ(seen, expected);
}

// The shell reports a balloon shown and hidden; taking the old balloon down for a new one makes it
// report the old one hidden after the new one was asked for.
TEST_F(ShellTest, BalloonHiddenByTheShellEndsItAndItsClick) {
  form->cltrycn1.SetVisible(true);
  HWND tray = Tray().Window();
  int networkCenter = 0;
  ASSERT_TRUE(form->cltrycn1.ShowBalloon("Phone is connected", " ", 1, 50));
  SendTrayEvent(tray, NIN_BALLOONSHOW);
  ASSERT_TRUE(form->cltrycn1.ShowBalloon("There may be issues", "Click here", 3, 50, [&] { ++networkCenter; }));
  SendTrayEvent(tray, NIN_BALLOONHIDE);
  SendTrayEvent(tray, NIN_BALLOONSHOW);
  ASSERT_TRUE(form->cltrycn1.CurrentBalloon().has_value()) << "the hide was the phone balloon's";

  SendTrayEvent(tray, NIN_BALLOONHIDE);
  EXPECT_FALSE(form->cltrycn1.CurrentBalloon().has_value());
  SendTrayEvent(tray, NIN_BALLOONUSERCLICK);
  EXPECT_EQ(networkCenter, 0);
}

TEST_F(ShellTest, TrayIconComesBackWhenTheTaskbarIsCreatedAgain) {
  form->cltrycn1.SetVisible(true);
  ASSERT_TRUE(Tray().Added());
  // The shell lost its icons; the broadcast asks every program to add them again.
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof(data);
  data.hWnd = Tray().Window();
  data.uID = TrayIconPeer::kIconId;
  ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &data));
  SendMessageW(Tray().Window(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  EXPECT_TRUE(Tray().Added());
  data.uFlags = NIF_TIP;
  const std::wstring tip = L"still here";
  std::copy(tip.begin(), tip.end(), data.szTip);
  EXPECT_TRUE(Shell_NotifyIconW(NIM_MODIFY, &data)) << "the icon exists again";
}

TEST_F(ShellTest, AnimationOpensPlaysAndShowsSingleFrames) {
  testing::TempDir dir;
  const std::string path = dir.File("L.avi");
  std::ofstream(path, std::ios::binary) << testing::MakeTestClip(130, 105, 20);

  ASSERT_TRUE(form->ani1.Open(path));
  const RECT size = ClientRectOf(WindowOf(form->ani1));
  EXPECT_EQ(size.right, 130);
  EXPECT_EQ(size.bottom, 105);
  const size_t threadsBefore = ThreadsOfThisProcess();
  EXPECT_TRUE(form->ani1.Play(1, 20, 5));
  PumpFor(50);
  // The clip plays by a timer on this thread: a drawing thread of the control's own has been seen to
  // deadlock with the window thread inside Wine's window system.
  EXPECT_EQ(ThreadsOfThisProcess(), threadsBefore);
  EXPECT_TRUE(form->ani1.Seek(2));
  EXPECT_TRUE(form->ani1.Stop());
  EXPECT_FALSE(form->ani1.Open(dir.File("missing.avi")));
  EXPECT_FALSE(form->ani1.Seek(1));
}

TEST_F(ShellTest, ModalFormRunsItsOwnLoopAndDisablesTheOthers) {
  Form dialog(backend, "TForm5");
  dialog.SetCaption("Properties of device");
  dialog.SetClientSize({299, 170});
  Button save(dialog, "btn1");
  save.SetCaption("Save");
  save.SetBounds({194, 127, 90, 28});
  save.SetModalResult(ModalResult::Ok);
  dialog.Realize();

  static struct {
    HWND save;
    HWND main;
    bool mainEnabledDuringModal = true;
  } scene;
  scene = {};
  scene.save = WindowOf(save);
  scene.main = WindowOf(*form);
  // The user presses Save while the dialog is up.
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    scene.mainEnabledDuringModal = IsWindowEnabled(scene.main) != FALSE;
    SendMessageW(scene.save, BM_CLICK, 0, 0);
  });
  ASSERT_TRUE(timer);
  EXPECT_EQ(dialog.ShowModal(), ModalResult::Ok);
  EXPECT_FALSE(scene.mainEnabledDuringModal);
  EXPECT_TRUE(IsWindowEnabled(WindowOf(*form)));
  EXPECT_FALSE(IsWindowVisible(WindowOf(dialog)));
}

// The top-level windows of this thread that the shell gives a taskbar button: shown, and either
// asking for one or neither owned nor a tool window.
std::vector<HWND> WindowsWithTaskbarButtons() {
  std::vector<HWND> found;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        const LONG_PTR ex = GetWindowLongPtrW(window, GWL_EXSTYLE);
        const bool button = (ex & WS_EX_APPWINDOW) || (!GetWindow(window, GW_OWNER) && !(ex & WS_EX_TOOLWINDOW));
        if (IsWindowVisible(window) && button) reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// Whether Wine's taskbar shows a button for the window: its buttons are children of the taskbar
// window whose control id is the window's handle.
bool TaskbarShowsButtonFor(HWND window) {
  HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
  for (HWND button = FindWindowExW(taskbar, nullptr, L"Button", nullptr); button;
       button = FindWindowExW(taskbar, button, L"Button", nullptr)) {
    if (IsWindowVisible(button) &&
        static_cast<DWORD>(GetDlgCtrlID(button)) == static_cast<DWORD>(reinterpret_cast<UINT_PTR>(window))) {
      return true;
    }
  }
  return false;
}

// The program shows one taskbar button at most: dialogs are owned by the main form, the pop-up is a
// tool window, and both still show while the main form is away in the tray.
TEST_F(ShellTest, OnlyTheMainFormHasATaskbarButtonWhereverItIs) {
  Form dialog(backend, "TForm3");
  dialog.SetCaption("Settings");
  dialog.SetBorderStyle(BorderStyle::Dialog);
  dialog.SetBounds({100, 100, 300, 200});
  Form popup(backend, "TForm9");
  popup.SetBorderStyle(BorderStyle::ThickFramePopup);
  popup.SetToolWindow(true);
  popup.SetBounds({900, 400, 228, 229});
  dialog.Realize();
  popup.Realize();
  HWND main = WindowOf(*form);
  EXPECT_EQ(GetWindow(WindowOf(dialog), GW_OWNER), main);
  EXPECT_EQ(GetWindow(WindowOf(popup), GW_OWNER), main);
  EXPECT_NE(GetWindowLongPtrW(WindowOf(popup), GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);

  struct Case {
    const char* where;
    void (*sendAway)(TestForm&);
    bool mainButton;
  };
  const Case cases[] = {
      {"main form shown", [](TestForm&) {}, true},
      {"main form closed to the tray", [](TestForm& f) { f.cltrycn1.HideMainForm(); }, false},
      {"main form minimized by the system",
       [](TestForm& f) {
         f.cltrycn1.SetMinimizeToTray(true);
         ShowWindow(WindowOf(f), SW_MINIMIZE);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    form->cltrycn1.SetMinimizeToTray(false);
    form->cltrycn1.ShowTaskbarButton();
    form->cltrycn1.ShowMainForm();
    c.sendAway(*form);
    dialog.Show();
    popup.Show();
    PumpFor(300);

    EXPECT_TRUE(IsWindowVisible(WindowOf(dialog))) << "an owned window shows while its owner is away";
    EXPECT_TRUE(IsWindowVisible(WindowOf(popup)));
    EXPECT_EQ(WindowsWithTaskbarButtons(), c.mainButton ? std::vector<HWND>{main} : std::vector<HWND>{});
    EXPECT_TRUE(PumpUntil([&] { return TaskbarShowsButtonFor(main) == c.mainButton; }));
    EXPECT_FALSE(TaskbarShowsButtonFor(WindowOf(dialog)));
    EXPECT_FALSE(TaskbarShowsButtonFor(WindowOf(popup)));
    dialog.Hide();
    popup.Hide();
  }
}

TEST_F(ShellTest, MessageBoxReturnsTheAnswer) {
  static std::wstring caption;
  caption.clear();
  const UINT_PTR timer = SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR id, DWORD) {
    HWND box = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
          if (ClassOf(window) == L"#32770" && IsWindowVisible(window)) *reinterpret_cast<HWND*>(data) = window;
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&box));
    if (!box) return;
    KillTimer(nullptr, id);
    wchar_t text[64] = {};
    GetWindowTextW(box, text, 64);
    caption = text;
    PostMessageW(box, WM_COMMAND, IDNO, 0);
  });
  ASSERT_TRUE(timer);
  const ModalResult answer =
      backend.ShowMessage({"Restart the adapter?", "Quillox", MessageButtons::YesNo, MessageIcon::Question});
  EXPECT_EQ(answer, ModalResult::No);
  EXPECT_EQ(caption, L"Quillox");
}

TEST_F(ShellTest, PopupMenuRunsTheChosenItem) {
  PopupMenu menu(*form, "pm2");
  std::vector<std::string> seen;
  MenuItem& show = menu.AddItem("Show1", "Show");
  menu.AddItem("mniN2", "-");
  MenuItem& exit = menu.AddItem("mniExit1", "Exit");
  show.onClick = [&] { seen.push_back("show"); };
  exit.onClick = [&] { seen.push_back("exit"); };
  menu.onPopup = [&] { seen.push_back("popup"); };
  menu.Realize();

  // Keys waiting in the queue drive the menu once it opens: down to the first item, down past the
  // separator to "Exit", Enter.
  HWND window = WindowOf(*form);
  for (WPARAM key : {VK_DOWN, VK_DOWN, VK_RETURN}) {
    PostMessageW(window, WM_KEYDOWN, key, 0);
    PostMessageW(window, WM_KEYUP, key, 0);
  }
  menu.Popup({200, 200});
  EXPECT_EQ(seen, (std::vector<std::string>{"popup", "exit"}));
}

TEST_F(ShellTest, TaskbarIndicatorScreenAndCursor) {
  form->SetShowInTaskbar(true);
  EXPECT_TRUE(form->busy.SetMarquee(true)) << "ITaskbarList3 took the marquee";
  EXPECT_TRUE(form->busy.SetMarquee(false));

  // The test session's virtual desktop.
  const ScreenMetrics screen = backend.Screen();
  EXPECT_EQ(screen.virtualScreen.width, 1366);
  EXPECT_EQ(screen.virtualScreen.height, 768);
  ASSERT_TRUE(screen.taskbar.has_value()) << "the desktop has a taskbar";
  EXPECT_GT(screen.taskbar->width, 0);
  EXPECT_GT(screen.verticalScrollBarWidth, 0);

  backend.SetCursor(CursorKind::Busy);
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));
  backend.SetCursor(CursorKind::Default);
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

TEST_F(ShellTest, ProcessMessagesRunsWhatIsWaiting) {
  int clicks = 0;
  form->btn4.onClick = [&] { ++clicks; };
  PostMessageW(WindowOf(form->btn4), BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 0);
  backend.ProcessMessages();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace qlx::widgets::wine_test
