// click, click-at, combo-select, set-text, keys, type, close: acting on a window as a user would;
// show: making a hidden window visible (and hidden again), for screenshots of windows no user route
// opens yet.
#include <algorithm>

#include "combo_box.h"
#include "command.h"
#include "driver_error.h"
#include "key_chord.h"
#include "mouse_click.h"
#include "platform/win32/wide_text.h"
#include "window_facts.h"
#include "window_target.h"

namespace qlx::uidriver {
namespace {

HWND Target(const ParsedArgs& args) { return ResolveTarget(ReadTarget(args), TimeoutOf(args)); }

void PostOrFail(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Deliver(window, message, wParam, lParam, Delivery::kPost, 0);
}

// Tells the control's parent what the control would have told it after a user's change.
void NotifyParent(HWND control, WORD code, Delivery delivery, UINT timeoutMs) {
  HWND parent = GetParent(control);
  if (!parent || IsTopLevel(control)) return;
  auto id = static_cast<WORD>(GetWindowLongPtrW(control, GWLP_ID));
  Deliver(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control), delivery, timeoutMs);
}

void ClickButton(const ParsedArgs& args, std::string& out) {
  HWND button = Target(args);
  if (!AnswersAsButton(button, TimeoutOf(args))) {
    throw Failure("window " + FormatHandle(button) + " is a " + ClassNameOf(button) +
                  ", not a button; click-at clicks any window");
  }
  // A user cannot press a disabled button; the driver does not pretend to.
  if (!IsWindowEnabled(button)) throw Failure("button " + FormatHandle(button) + " is disabled");
  Deliver(button, BM_CLICK, 0, 0, DeliveryOf(args), TimeoutOf(args));
  out += FormatHandle(button) + "\n";
}

void ClickAt(const ParsedArgs& args, std::string& out) {
  auto at = args.Value("--at");
  if (!at) throw UsageError("click-at needs --at X,Y");
  Point2 point = ParsePoint(*at, "--at");
  MouseButton button = ParseButton(args.Value("--button").value_or("left"));
  bool twice = args.Has("--double");
  HWND window = Target(args);
  POINT screen{static_cast<LONG>(point.x), static_cast<LONG>(point.y)};
  if (!args.Has("--screen")) ClientToScreen(window, &screen);
  if (args.Has("--input")) {
    SetForegroundWindow(GetAncestor(window, GA_ROOT));
    ClickWithInput(button, twice, screen);
    out += FormatHandle(window) + "\n";
    return;
  }
  HWND receiver = WindowUnder(window, screen);
  POINT client = screen;
  ScreenToClient(receiver, &client);
  bool takesDoubleClicks = (GetClassLongPtrW(receiver, GCL_STYLE) & CS_DBLCLKS) != 0;
  // Posted like real mouse input: a control that tracks the mouse after a press (a list view does)
  // finds the release already waiting in its queue.
  for (const MouseMessage& m : ClickMessages(button, twice, client, takesDoubleClicks)) {
    PostOrFail(receiver, m.message, m.wParam, m.lParam);
  }
  out += FormatHandle(receiver) + "\n";
}

void SelectComboItem(const ParsedArgs& args, std::string& out) {
  auto index = args.Number("--item-index");
  auto item = args.Value("--item");
  if (index.has_value() == item.has_value()) throw UsageError("combo-select needs --item TEXT or --item-index N");
  HWND combo = Target(args);
  UINT timeout = TimeoutOf(args);
  std::vector<std::string> items = ComboItems(combo, timeout);
  if (item) {
    // Exact and case-sensitive, unlike the control's own search.
    auto found = std::find(items.begin(), items.end(), *item);
    if (found == items.end()) throw Failure("combo box " + FormatHandle(combo) + " has no item \"" + *item + "\"");
    index = found - items.begin();
  }
  if (*index < 0 || *index >= static_cast<std::int64_t>(items.size())) {
    throw Failure("combo box " + FormatHandle(combo) + " has " + std::to_string(items.size()) + " items, not item " +
                  std::to_string(*index));
  }
  Delivery delivery = DeliveryOf(args);
  Deliver(combo, CB_SETCURSEL, static_cast<WPARAM>(*index), 0, delivery, timeout);
  NotifyParent(combo, CBN_SELCHANGE, delivery, timeout);
  out += std::to_string(*index) + "\n";
}

void SetText(const ParsedArgs& args, std::string& out) {
  auto text = args.Value("--to");
  if (!text) throw UsageError("set-text needs --to TEXT");
  HWND window = Target(args);
  UINT timeout = TimeoutOf(args);
  std::wstring wide = platform::win32::Widen(*text);
  if (!SendOrFail(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()), timeout)) {
    throw Failure("window " + FormatHandle(window) + " refused the text");
  }
  // A one-line edit reports the change to its parent by itself; a multi-line one does not, so the
  // driver does it in its place and the parent hears of every change exactly once.
  bool edit = IsKindOf(window, "Edit");
  if (edit && (GetWindowLongPtrW(window, GWL_STYLE) & ES_MULTILINE) != 0) {
    NotifyParent(window, EN_CHANGE, Delivery::kSend, timeout);
  }
  out += FormatHandle(window) + "\n";
}

HWND KeyReceiver(const ParsedArgs& args, HWND window) {
  if (!args.Has("--to-focus")) return window;
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) && thread.hwndFocus) {
    return thread.hwndFocus;
  }
  return window;
}

void SendKeys(const ParsedArgs& args, std::string& out) {
  if (args.positionals().empty()) throw UsageError("keys needs at least one key, e.g. Enter or Alt+F4");
  std::vector<KeyChord> chords;
  for (const std::string& word : args.positionals()) chords.push_back(ParseChord(word));
  HWND window = Target(args);
  if (args.Has("--input")) {
    SetForegroundWindow(GetAncestor(window, GA_ROOT));
    for (const KeyChord& chord : chords) {
      std::vector<INPUT> inputs = ChordInputs(chord);
      if (SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) != inputs.size()) {
        throw Failure("the system refused the key events");
      }
    }
    out += FormatHandle(window) + "\n";
    return;
  }
  HWND receiver = KeyReceiver(args, window);
  for (const KeyChord& chord : chords) {
    for (const KeyMessage& m : ChordMessages(chord)) PostOrFail(receiver, m.message, m.wParam, m.lParam);
  }
  out += FormatHandle(receiver) + "\n";
}

void TypeText(const ParsedArgs& args, std::string& out) {
  auto text = args.Value("--text");
  if (!text) throw UsageError("type needs --text TEXT");
  HWND window = Target(args);
  HWND receiver = KeyReceiver(args, window);
  for (wchar_t unit : platform::win32::Widen(*text)) PostOrFail(receiver, WM_CHAR, unit, 1);
  out += FormatHandle(receiver) + "\n";
}

void CloseWindow(const ParsedArgs& args, std::string& out) {
  HWND window = Target(args);
  Deliver(window, WM_CLOSE, 0, 0, DeliveryOf(args), TimeoutOf(args));
  out += FormatHandle(window) + "\n";
}

// Not a user's action: it shows a hidden top-level window from outside, as the program itself would
// not. The screenshot script uses it for windows that have no route to them yet; the program's own
// show handlers do not run, so the window shows whatever its creation put in it.
void ShowWindowFromOutside(const ParsedArgs& args, std::string& out) {
  HWND window = Target(args);
  if (!IsTopLevel(window)) throw Failure("window " + FormatHandle(window) + " is not a top-level window");
  UINT flags = SWP_NOSIZE | (args.Has("--hide") ? SWP_HIDEWINDOW : SWP_SHOWWINDOW);
  int x = 0;
  int y = 0;
  if (args.Has("--center") && !args.Has("--hide")) {
    RECT rect{};
    if (!GetWindowRect(window, &rect)) throw Failure("window " + FormatHandle(window) + " has no rectangle");
    x = (GetSystemMetrics(SM_CXSCREEN) - (rect.right - rect.left)) / 2;
    y = (GetSystemMetrics(SM_CYSCREEN) - (rect.bottom - rect.top)) / 2;
  } else {
    flags |= SWP_NOMOVE;
  }
  if (!SetWindowPos(window, HWND_TOP, x, y, 0, 0, flags)) {
    throw Failure("window " + FormatHandle(window) + " could not be shown or hidden");
  }
  out += FormatHandle(window) + "\n";
}

}  // namespace

void AddActionCommands(std::vector<Command>& commands) {
  const OptionRule timeout{"--timeout", true};
  const OptionRule post{"--post", false};
  commands.push_back({"click",
                      "WINDOW [--post]",
                      "presses a button (BM_CLICK); waits for its handler unless --post",
                      false,
                      true,
                      0,
                      {timeout, post},
                      ClickButton});
  commands.push_back(
      {"click-at",
       "WINDOW --at X,Y [--screen] [--button left|right|middle] [--double] [--input]",
       "clicks at a point of the window's client area (--screen: a screen point) with posted mouse "
       "messages, or with real input events (--input)",
       false,
       true,
       0,
       {timeout, {"--at", true}, {"--screen", false}, {"--button", true}, {"--double", false}, {"--input", false}},
       ClickAt});
  commands.push_back({"combo-select",
                      "WINDOW --item TEXT | --item-index N [--post]",
                      "selects a combo box item and tells the parent (CBN_SELCHANGE)",
                      false,
                      true,
                      0,
                      {timeout, post, {"--item", true}, {"--item-index", true}},
                      SelectComboItem});
  commands.push_back({"set-text",
                      "WINDOW --to TEXT",
                      "sets the window's text; an edit's parent hears EN_CHANGE once",
                      false,
                      true,
                      0,
                      {timeout, {"--to", true}},
                      SetText});
  commands.push_back({"keys",
                      "WINDOW KEY... [--to-focus] [--input]",
                      "presses keys (Enter, Esc, Tab, F1..F24, A..Z, 0..9, arrows, vk:0xNN, chords like Alt+F4) "
                      "with posted key messages, or real input events (--input)",
                      false,
                      true,
                      kAnyWords,
                      {timeout, {"--to-focus", false}, {"--input", false}},
                      SendKeys});
  commands.push_back({"type",
                      "WINDOW --text TEXT [--to-focus]",
                      "posts one WM_CHAR per character",
                      false,
                      true,
                      0,
                      {timeout, {"--text", true}, {"--to-focus", false}},
                      TypeText});
  commands.push_back({"close",
                      "WINDOW [--post]",
                      "asks the window to close (WM_CLOSE)",
                      false,
                      true,
                      0,
                      {timeout, post},
                      CloseWindow});
  commands.push_back({"show",
                      "WINDOW [--center | --hide]",
                      "shows a hidden top-level window from outside (its program's show handler does not run); "
                      "--center centres it on the screen, --hide hides it again",
                      false,
                      true,
                      0,
                      {timeout, {"--center", false}, {"--hide", false}},
                      ShowWindowFromOutside});
}

}  // namespace qlx::uidriver
