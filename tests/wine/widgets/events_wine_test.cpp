// Real window messages reach the controls' events.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "test_fixture.h"

namespace qlx::widgets::wine_test {
namespace {

// Collects event names in the order their handlers run, so a test can check a whole sequence with
// a single comparison against a list.
class EventsTest : public RealWindowsTest {
 protected:
  // Replaces any onClick the control already had; the name is captured by value because the
  // caller's string may be gone before the click arrives.
  void Log(Control& control, const std::string& name) {
    control.onClick = [this, name] { events.push_back(name + " click"); };
  }
  std::vector<std::string> events;
};

// The second click goes through handles found only by caption, class and window text, as another
// process would find them, so it must reach onClick even with the button and form both hidden.
TEST_F(EventsTest, ButtonClicksReachOnClickEvenWhenHidden) {
  Log(form->btn4, "btn4");
  Log(form->btnRun2, "btnRun2");
  SendMessageW(WindowOf(form->btn4), BM_CLICK, 0, 0);
  // A second start of the program clicks the hidden button of a hidden window.
  form->btnRun2.Hide();
  form->Hide();
  HWND top = FindWindowW(nullptr, L"Quillox widgets");
  SendMessageW(FindWindowExW(top, nullptr, L"TButton", L"btnRun2"), BM_CLICK, 0, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"btn4 click", "btnRun2 click"}));
}

TEST_F(EventsTest, CheckBoxAndRadioClicksChangeTheModel) {
  std::vector<bool> seen;
  // The handler reads Checked() while it runs, so the model must already hold the toggled state
  // when onClick fires: the first click sees true and the second sees false.
  form->chk1.onClick = [&] { seen.push_back(form->chk1.Checked()); };
  SendMessageW(WindowOf(form->chk1), BM_CLICK, 0, 0);
  SendMessageW(WindowOf(form->chk1), BM_CLICK, 0, 0);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_EQ(SendMessageW(WindowOf(form->chk1), BM_GETCHECK, 0, 0), BST_UNCHECKED);

  // Clicking rb2 must clear rb1 in both the model and the real window, since radio buttons of one
  // group exclude each other.
  SendMessageW(WindowOf(form->rb2), BM_CLICK, 0, 0);
  EXPECT_TRUE(form->rb2.Checked());
  EXPECT_FALSE(form->rb1.Checked());
  EXPECT_EQ(SendMessageW(WindowOf(form->rb1), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(EventsTest, LabelClicksAndHoverReachTheirEvents) {
  HWND label = WindowOf(form->lbl3);
  Log(form->lbl3, "lbl3");
  form->lbl3.onMouseEnter = [this] { events.push_back("enter"); };
  form->lbl3.onMouseLeave = [this] { events.push_back("leave"); };
  // The move produces "enter", the button down and up pair produces one click, and WM_MOUSELEAVE
  // produces "leave"; the expected list fixes that order.
  SendMessageW(label, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  SendMessageW(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
  SendMessageW(label, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
  SendMessageW(label, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"enter", "lbl3 click", "leave"}));
}

TEST_F(EventsTest, TypedCharactersGoThroughKeyPressIntoTheField) {
  HWND edit = WindowOf(form->edt1);
  form->edt1.SetText("");
  std::vector<std::string> seen;
  // The character is passed by reference, so a handler can replace it or drop it before the field
  // sees it.
  form->edt1.onKeyPress = [&](char32_t& c) {
    // A zeroed character is swallowed: no change event follows and the text gets no '#'.
    if (c == U'#') c = 0;
    seen.push_back("press");
  };
  form->edt1.onChange = [&] { seen.push_back("change " + form->edt1.Text()); };
  form->edt1.onKeyUp = [&](KeyArgs&) { seen.push_back("up " + form->edt1.Text()); };

  // Trace: 'a' gives press and "change a"; the key-up gives "up a"; '#' gives only press; ж gives
  // press and "change aж". The caret ends after both characters.
  SendMessageW(edit, WM_CHAR, L'a', 0);
  SendMessageW(edit, WM_KEYUP, 'A', 0);
  SendMessageW(edit, WM_CHAR, L'#', 0);
  SendMessageW(edit, WM_CHAR, 0x0436, 0);  // ж
  EXPECT_EQ(form->edt1.Text(), "aж");
  EXPECT_EQ(form->edt1.SelStart(), 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"press", "change a", "up a", "press", "press", "change aж"}));
}

TEST_F(EventsTest, KeyPreviewShowsTheReleasedAltToTheForm) {
  std::vector<int> keys;
  form->onKeyUp = [&](KeyArgs& key) { keys.push_back(key.key); };
  // The Alt release arrives as WM_SYSKEYUP at a child edit, not at the form; the form's onKeyUp
  // must still see it, followed by Return sent to the form itself (VK_MENU is 18, VK_RETURN is
  // 13).
  SendMessageW(WindowOf(form->edt1), WM_SYSKEYUP, VK_MENU, 0);
  SendMessageW(WindowOf(*form), WM_KEYUP, VK_RETURN, 0);
  EXPECT_EQ(keys, (std::vector<int>{18, 13}));
}

TEST_F(EventsTest, FocusMovesReportExitAndEnter) {
  std::vector<std::string> seen;
  form->edt1.onEnter = [&] { seen.push_back("edt1 enter"); };
  form->edt1.onExit = [&] { seen.push_back("edt1 exit"); };
  SetForegroundWindow(WindowOf(*form));
  ASSERT_TRUE(form->edt1.SetFocus());
  EXPECT_EQ(GetFocus(), WindowOf(form->edt1));
  // Focus is moved by a raw SetFocus, not through the model, so ActiveControl and the exit event
  // must follow from the window messages alone.
  SetFocus(WindowOf(form->chk1));  // the user tabs or clicks elsewhere
  EXPECT_EQ(form->ActiveControl(), &form->chk1);
  EXPECT_EQ(seen, (std::vector<std::string>{"edt1 enter", "edt1 exit"}));
}

TEST_F(EventsTest, PickedItemsReachTheModel) {
  int changes = 0;
  form->cbbAdapter.onChange = [&] { ++changes; };
  HWND combo = WindowOf(form->cbbAdapter);
  // CB_SETCURSEL sends no notification of its own, so the CBN_SELCHANGE a user pick would produce
  // is sent to the parent by hand; onChange must fire exactly once.
  SendMessageW(combo, CB_SETCURSEL, 2, 0);
  SendMessageW(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(combo));
  EXPECT_EQ(form->cbbAdapter.ItemIndex(), 2);
  EXPECT_EQ(changes, 1);

  HWND tabs = WindowOf(form->pgc1);
  // TCM_SETCURSEL likewise sends no TCN_SELCHANGE; only the WM_NOTIFY below makes the model switch
  // pages and show the second page's label.
  SendMessageW(tabs, TCM_SETCURSEL, 1, 0);
  NMHDR header{tabs, static_cast<UINT_PTR>(GetDlgCtrlID(tabs)), static_cast<UINT>(TCN_SELCHANGE)};
  SendMessageW(GetParent(tabs), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
  EXPECT_EQ(form->pgc1.ActivePageIndex(), 1);
  EXPECT_TRUE(IsWindowVisible(WindowOf(form->lbl10)));
}

TEST_F(EventsTest, ListSelectionAndClicksReachTheModel) {
  HWND list = WindowOf(form->lv1);
  form->lv1.AddRow({"", 1, {"192.168.137.45   ", "Phone", "aa:bb:cc:dd:ee:01"}, false});
  form->lv1.AddRow({"", 1, {"192.168.137.46   ", "Laptop", "aa:bb:cc:dd:ee:02"}, false});
  std::vector<std::string> seen;
  form->lv1.onSelectItem = [&](int row, bool selected) { seen.push_back(std::to_string(row) + (selected ? "+" : "-")); };

  // The user selects a row: the list view changes its state and reports it.
  LVITEMW state{};
  state.stateMask = LVIS_SELECTED;
  state.state = LVIS_SELECTED;
  // Unlike the combo box, LVM_SETITEMSTATE makes the list view itself report the change to its
  // parent, so no notification is built here.
  SendMessageW(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state));
  EXPECT_EQ(form->lv1.SelectedIndex(), 1);
  state.state = 0;
  SendMessageW(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state));
  EXPECT_EQ(form->lv1.SelectedCount(), 0);
  // Selecting and then clearing row 1 yields "1+" then "1-".
  EXPECT_EQ(seen, (std::vector<std::string>{"1+", "1-"}));

  form->lv1.SetSelected(0, true);  // the program's own change is no user event
  EXPECT_EQ(seen.size(), 2u);

  // A fixed column refuses to be dragged.
  HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  NMHEADERW track{};
  track.hdr = {header, static_cast<UINT_PTR>(GetDlgCtrlID(header)), static_cast<UINT>(HDN_BEGINTRACKW)};
  track.iItem = 1;
  // HDN_BEGINTRACKW is sent to the list, the header's parent; a TRUE answer stops the drag of
  // column 1.
  EXPECT_EQ(SendMessageW(list, WM_NOTIFY, track.hdr.idFrom, reinterpret_cast<LPARAM>(&track)), TRUE);
}

TEST_F(EventsTest, SpeedButtonTogglesWithoutTakingTheFocus) {
  SetForegroundWindow(WindowOf(*form));
  form->edt1.SetFocus();
  Log(form->btnchk, "btnchk");
  HWND button = WindowOf(form->btnchk);
  form->btnset.SetDown(true);
  // btnset is down first, so pressing btnchk must raise btnset, and the focus must stay in edt1
  // because the speed button never takes it.
  SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_TRUE(form->btnchk.Down());
  EXPECT_FALSE(form->btnset.Down()) << "one toggle group";
  EXPECT_EQ(GetFocus(), WindowOf(form->edt1));
  // Released outside the button: no click.
  SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(500, 5));
  // A press released outside neither toggles the button back nor adds a second click event.
  EXPECT_TRUE(form->btnchk.Down());
  EXPECT_EQ(events, (std::vector<std::string>{"btnchk click"}));
}

TEST_F(EventsTest, CloseRequestsGoThroughCloseQuery) {
  HWND window = WindowOf(*form);
  bool allow = false;
  int asked = 0;
  form->onCloseQuery = [&](bool& canClose) {
    ++asked;
    canClose = allow;
  };
  SendMessageW(window, WM_CLOSE, 0, 0);
  // With canClose false the form stays shown after WM_CLOSE.
  EXPECT_TRUE(IsWindowVisible(window));
  allow = true;
  // The window menu's close must ask the same question; asked counts both requests, 2 in all, and
  // an allowed close only hides the window.
  SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(IsWindowVisible(window));
  EXPECT_TRUE(IsWindow(window)) << "closing hides; the window lives on";
}

// The uninstaller posts this message, by this name, to the main window to end the program; a close
// request is no exit request, and the exit request asks no close question of its own.
TEST_F(EventsTest, AnExitRequestByItsRegisteredNameReachesTheForm) {
  HWND window = WindowOf(*form);
  int exits = 0;
  int closeQueries = 0;
  form->onExitRequest = [&] { ++exits; };
  form->onCloseQuery = [&](bool& canClose) {
    ++closeQueries;
    canClose = false;
  };
  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(exits, 0);
  // The message number comes from registering the name at run time; it is posted rather than sent,
  // so it only arrives once the loop is pumped.
  ASSERT_TRUE(PostMessageW(window, RegisterWindowMessageW(L"QuilloxExitRequest"), 0, 0));
  EXPECT_TRUE(PumpUntil([&] { return exits > 0; }));
  EXPECT_EQ(exits, 1);
  // closeQueries stays 1: only the WM_CLOSE above asked, the exit request did not.
  EXPECT_EQ(closeQueries, 1);
}

TEST_F(EventsTest, MinimizingGoesToTheTray) {
  HWND window = WindowOf(*form);
  int handler = 0;
  form->cltrycn1.onMinimizeToTray = [&] { ++handler; };
  form->cltrycn1.SetMinimizeToTray(true);
  SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_EQ(handler, 1);
  EXPECT_FALSE(IsWindowVisible(window));
  // With minimize-to-tray on, the window is hidden rather than iconic, and the tray icon becomes
  // visible.
  EXPECT_FALSE(IsIconic(window));
  EXPECT_TRUE(form->cltrycn1.Visible());

  form->cltrycn1.SetMinimizeToTray(false);
  // The first minimize left the form hidden, so it is shown again before minimizing the ordinary
  // way.
  form->Show();
  SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(IsIconic(window));
  EXPECT_EQ(form->GetWindowState(), WindowState::Minimized);
}

// The shell, other programs and the window menu minimize a window in ways that never pass the
// minimize button; each must leave the same state behind: hidden, no taskbar button, the icon shown.
TEST_F(EventsTest, EveryWayOfMinimizingGoesToTheTrayAsTheMinimizeButtonDoes) {
  HWND window = WindowOf(*form);
  const Size client = form->ClientSize();
  int handler = 0;
  form->cltrycn1.onMinimizeToTray = [&] { ++handler; };
  form->cltrycn1.SetMinimizeToTray(true);
  struct Route {
    const char* name;
    // A plain function pointer, so each route must be a captureless lambda.
    void (*minimize)(HWND);
  };
  const Route routes[] = {
      {"the minimize button and the window menu", [](HWND w) { SendMessageW(w, WM_SYSCOMMAND, SC_MINIMIZE, 0); }},
      {"minimize all (Win+M, Show desktop)", [](HWND w) { ShowWindow(w, SW_SHOWMINNOACTIVE); }},
      {"another program minimizing it", [](HWND w) { ShowWindow(w, SW_MINIMIZE); }},
      {"CloseWindow", [](HWND w) { CloseWindow(w); }},
      {"a size notice saying minimized", [](HWND w) { SendMessageW(w, WM_SIZE, SIZE_MINIMIZED, 0); }},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    handler = 0;
    // Each route starts from the same shown, normal window with a taskbar button and a hidden
    // icon, whatever the previous route left behind.
    form->cltrycn1.SetVisible(false);
    form->cltrycn1.ShowTaskbarButton();
    form->cltrycn1.ShowMainForm();
    PumpFor(20);
    ASSERT_TRUE(IsWindowVisible(window));

    route.minimize(window);
    // Some routes reach the form only as queued messages, so the checks wait until those have been
    // handled.
    PumpFor(50);
    EXPECT_EQ(handler, 1);
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(form->ShowInTaskbar());
    EXPECT_EQ(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
    EXPECT_TRUE(form->cltrycn1.Visible());
    // The window state stays Normal, because the window never remains iconic.
    EXPECT_EQ(form->GetWindowState(), WindowState::Normal);

    // Back from the tray the window is whole again, not a minimized caption bar.
    form->cltrycn1.ShowTaskbarButton();
    form->cltrycn1.ShowMainForm();
    PumpFor(50);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_FALSE(IsIconic(window));
    const RECT shown = ClientRectOf(window);
    EXPECT_EQ(shown.right, client.width);
    EXPECT_EQ(shown.bottom, client.height);
  }
}

TEST_F(EventsTest, WheelAndTimerReachTheirHandlers) {
  std::vector<int> wheel;
  form->onMouseWheel = [&](int delta) { wheel.push_back(delta); };
  // The delta travels as the unsigned high word of wParam; getting -120 back means the form reads
  // it as a signed value.
  SendMessageW(WindowOf(*form), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
  EXPECT_EQ(wheel, (std::vector<int>{-120}));

  int ticks = 0;
  form->tmr1.onTimer = [&] {
    // The handler switches the timer off on its second tick; the extra 100 ms of pumping shows
    // that no third tick arrives.
    if (++ticks == 2) form->tmr1.SetEnabled(false);
  };
  form->tmr1.SetEnabled(true);
  EXPECT_TRUE(PumpUntil([&] { return ticks >= 2; }));
  PumpFor(100);
  EXPECT_EQ(ticks, 2) << "a switched-off timer stays quiet";
}

// A posted task runs from the loop, never inside the caller, after the messages that were already
// waiting; a task that posts another has it run after the rest, and a modal loop runs them as well.
TEST_F(EventsTest, PostedTasksRunFromTheLoopInTheirOrder) {
  Log(form->btn4, "btn4");
  ASSERT_TRUE(PostMessageW(WindowOf(form->btn4), BM_CLICK, 0, 0));
  backend.Post([&] {
    events.push_back("first");
    backend.Post([&] { events.push_back("posted by the first"); });
  });
  backend.Post([&] { events.push_back("second"); });
  // Nothing runs inside Post itself, and nothing runs until the loop is pumped.
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(PumpUntil([&] { return events.size() >= 4; }));
  // The click was queued first; "posted by the first" is queued only when the first task runs,
  // after "second" is already waiting, so it runs last.
  EXPECT_EQ(events, (std::vector<std::string>{"btn4 click", "first", "second", "posted by the first"}));

  events.clear();
  Form dialog(backend, "TDialog");
  dialog.Realize();
  backend.Post([&] {
    events.push_back("in the dialog");
    dialog.SetModalResult(ModalResult::Ok);
  });
  // RunModal's own loop runs the posted task, whose modal result ends that loop with Ok.
  EXPECT_EQ(backend.RunModal(dialog), ModalResult::Ok);
  EXPECT_EQ(events, (std::vector<std::string>{"in the dialog"}));
}

// No exception crosses the window procedure: one that escapes a handler is reported with the control
// and the message, and the windows go on as if the message had been answered.
TEST_F(EventsTest, AFailingHandlerIsReportedAndTheWindowsGoOn) {
  HWND window = WindowOf(*form);
  const auto fail = [] { throw std::runtime_error("the handler failed"); };
  struct Case {
    const char* what;
    std::function<void()> arm;      // gives one handler the failure
    std::function<void()> trigger;  // sends what reaches that handler
    std::string where;
  };
  const Case cases[] = {
      {"a click", [&] { form->btn4.onClick = fail; },
       [&] { SendMessageW(WindowOf(form->btn4), BM_CLICK, 0, 0); }, "handler of btn4 for WM_COMMAND (0x0111)"},
      {"a close request", [&] { form->onCloseQuery = [&](bool&) { fail(); }; },
       [&] { SendMessageW(window, WM_CLOSE, 0, 0); }, "handler of TestForm for WM_CLOSE (0x0010)"},
      {"a timer tick",
       [&] {
         form->tmr1.onTimer = [&] {
           // Switching the timer off before throwing keeps the failure to a single tick and a
           // single trace entry.
           form->tmr1.SetEnabled(false);
           fail();
         };
         form->tmr1.SetEnabled(true);
       },
       [&] { PumpUntil([&] { return !trace.Entries().empty(); }); }, "handler of tmr1 for onTimer"},
      {"a posted task", [] {},
       [&] {
         backend.Post(fail);
         PumpUntil([&] { return !trace.Entries().empty(); });
       },
       "handler of a posted task for message 0x8003"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arm();
    c.trigger();
    EXPECT_EQ(trace.Entries(),
              (std::vector<testing::RecordingTrace::Entry>{{c.where, "the handler failed"}}));
    // Each case expects exactly one entry, so the trace is emptied before the next case.
    trace.Clear();
  }
  // Removes the throwing close query so no later close request reaches it.
  form->onCloseQuery = nullptr;

  // A close request that failed does not fall through to the default handling, which would destroy the
  // window; and the window still answers.
  EXPECT_TRUE(IsWindow(window));
  EXPECT_TRUE(IsWindowVisible(window));
  // Replaces the throwing onClick left by the first case.
  Log(form->btn4, "btn4");
  SendMessageW(WindowOf(form->btn4), BM_CLICK, 0, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"btn4 click"}));
  EXPECT_TRUE(trace.Entries().empty());
}

}  // namespace
}  // namespace qlx::widgets::wine_test
