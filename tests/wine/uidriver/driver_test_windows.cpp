/*
 * Builds the windows that the driver tests act on and records the messages their shared window
 * procedure sees. The constructor registers the window classes once per process. It then creates a
 * visible top-level window with standard controls, a list view and a painted pad, a hidden second
 * top-level window, and a message-only window that owns a tray icon. Last, it drains the queue and
 * empties the log. Windows created with this object as their creation parameter keep it in
 * GWLP_USERDATA, and RecordingProc uses it to append to log_, which the query methods filter. The
 * destructor clears that pointer on each top-level window before destroying it.
 */
#include "driver_test_windows.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "platform/win32/wide_text.h"

namespace qlx::testing {

using platform::win32::Widen;

namespace {

// Registered with the top window's procedure, so messages to the tray-owning window are recorded
// like any other.
constexpr wchar_t kTrayOwnerClass[] = L"QlxDriverTestTrayOwner";
// Registered from the system Button class under this name, so the driver can be made to find a
// control by a class name other than "Button".
constexpr wchar_t kButtonLikeClass[] = L"TButton";

// Looks first at the window's own GWLP_USERDATA, then at that of its root ancestor; null means
// nothing is recorded, which is what the destructor brings about by zeroing the pointer.
DriverTestWindows* Owner(HWND window) {
  HWND root = GetAncestor(window, GA_ROOT);
  auto* owner = reinterpret_cast<DriverTestWindows*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!owner && root) owner = reinterpret_cast<DriverTestWindows*>(GetWindowLongPtrW(root, GWLP_USERDATA));
  return owner;
}

// The pointer is stored at WM_NCCREATE, before Owner runs below, so this message and every later
// one can be recorded.
LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  if (DriverTestWindows* owner = Owner(window)) owner->Record(window, message, wParam, lParam);
  // Top-level windows share this procedure, so the pad is told apart by its id together with
  // WS_CHILD; for a top-level window GWLP_ID holds the menu handle, not a control id.
  bool pad = GetWindowLongPtrW(window, GWLP_ID) == kPadId && (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD);
  switch (message) {
    case WM_CLOSE:
      // Skipping DefWindowProc keeps the window alive, so a test can count WM_CLOSE with Received
      // and the fixture still owns the window.
      return 0;  // recorded; the test decides when its windows go
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
      // The pad keeps keys to itself: a lone Alt passed on would open the window menu's modal loop.
      if (pad) return 0;
      // Other windows get default key handling, which for the top window turns Alt+F4 into a close
      // request; AltF4OnTheWindowAsksItToClose counts that WM_CLOSE.
      return DefWindowProcW(window, message, wParam, lParam);
    case WM_PAINT: {
      const platform::win32::PaintScope paint(window);
      // Only the pad is filled, with kPadColour over its whole client area; the other windows get
      // their background from the class brush when erased.
      if (pad) {
        const platform::win32::ScopedBrush brush(CreateSolidBrush(kPadColour));
        RECT client;
        GetClientRect(window, &client);
        FillRect(paint.dc(), &client, brush.get());
      }
      return 0;
    }
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

// The system Button procedure, captured in RegisterClasses; it must be set before any
// kButtonLikeClass window exists, since ButtonLikeProc forwards every message to it.
WNDPROC buttonProc = nullptr;

// A button class of another name, made the way a toolkit makes its own control classes.
LRESULT CALLBACK ButtonLikeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(buttonProc, window, message, wParam, lParam);
}

// The static flag makes repeated fixtures skip registration; the common controls must be
// initialised before the list view is created in AddListView.
void RegisterClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW top{};
  top.style = CS_DBLCLKS;
  top.lpfnWndProc = RecordingProc;
  top.hInstance = instance;
  top.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A system colour index plus one is how a class names a system colour as its background brush.
  top.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  top.lpszClassName = kTopClass;
  RegisterClassW(&top);
  // The pad and tray-owner classes copy the top class whole, so they share RecordingProc,
  // CS_DBLCLKS, cursor and background and differ only by name.
  WNDCLASSW pad = top;
  pad.lpszClassName = kPadClass;
  RegisterClassW(&pad);
  WNDCLASSW tray = top;
  tray.lpszClassName = kTrayOwnerClass;
  RegisterClassW(&tray);
  WNDCLASSW button{};
  // Copying the Button class info keeps its styles and window extra bytes, which the Button
  // procedure relies on; only the procedure, instance and name are replaced.
  GetClassInfoW(nullptr, L"Button", &button);
  buttonProc = button.lpfnWndProc;
  button.lpfnWndProc = ButtonLikeProc;
  button.hInstance = instance;
  button.lpszClassName = kButtonLikeClass;
  RegisterClassW(&button);
}

// WS_CHILD is always added, and the id travels in the menu argument as child ids do. The owner
// becomes lpCreateParams, which RecordingProc stores; standard controls get nullptr.
HWND Child(HWND parent, const wchar_t* className, const char* text, DWORD style, int id, int x, int y, int w, int h,
           void* owner = nullptr) {
  return CreateWindowExW(0, className, Widen(text).c_str(), WS_CHILD | style, x, y, w, h, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), owner);
}

}  // namespace

std::vector<std::vector<std::string>> ListRows() {
  // Every tenth character is the digit of its tens count modulo 10, so any prefix shows how long
  // it is: index 370 holds '7'.
  std::string longName(1000, 'x');
  for (size_t i = 0; i < longName.size(); i += 10) longName[i] = static_cast<char>('0' + (i / 10) % 10);
  return {{"", "192.168.137.2", "aa:bb:cc:dd:ee:01"},
          {"", "192.168.137.15", "Телефон Маши"},
          {"", "192.168.137.40", "tab\there " + longName}};
}

// Per-row image indices into the list built by AddListView: 0 is IDI_APPLICATION, 1 is
// IDI_INFORMATION.
std::vector<int> ListImages() { return {0, 1, 1}; }

// At least eight uppercase hex digits after "0x", so 0x1A2B prints as "0x00001A2B"; tests compare
// the driver's standard output against this text.
std::string HandleText(HWND window) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%08llX",
                static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(window)));
  return text;
}

DriverTestWindows::DriverTestWindows() {
  RegisterClasses();
  HINSTANCE instance = GetModuleHandleW(nullptr);
  top_.Reset(CreateWindowExW(0, kTopClass, Widen(kTopCaption).c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30,
                             640, 440, nullptr, nullptr, instance, this));
  Child(top(), L"Button", "Press me", WS_VISIBLE | BS_PUSHBUTTON, kPressMeId, 10, 10, 100, 28);
  Child(top(), L"Button", "Second", WS_VISIBLE | BS_PUSHBUTTON, kSecondButtonId, 120, 10, 100, 28);
  HWND check = Child(top(), L"Button", "Check", WS_VISIBLE | BS_AUTOCHECKBOX, kCheckBoxId, 230, 10, 100, 28);
  // The check box starts checked.
  SendMessageW(check, BM_SETCHECK, BST_CHECKED, 0);
  Child(top(), L"Edit", "initial", WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, kEditId, 10, 50, 200, 24);
  Child(top(), L"Edit", "", WS_VISIBLE | WS_BORDER | ES_MULTILINE, kMultiLineEditId, 220, 50, 200, 48);
  HWND combo = Child(top(), L"ComboBox", "", WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, kComboId, 430, 50, 150, 200);
  for (const char* item : {"Alpha", "Бета", "Gamma"}) {
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
  }
  // Index 1 ("Бета") is the starting selection that the combo test expects to survive failed
  // selects.
  SendMessageW(combo, CB_SETCURSEL, 1, 0);
  Child(top(), L"Static", "Label text", WS_VISIBLE, kLabelId, 10, 110, 200, 20);
  AddListView();
  // The hand-over target of a second start: hidden, outside the client area, found and clicked by message.
  Child(top(), kButtonLikeClass, "btnRun2", BS_PUSHBUTTON, kRun2Id, -100, 0, 75, 25);
  // The pad gets this object as its own creation parameter, so its messages are recorded under its
  // own handle.
  Child(top(), kPadClass, "pad", WS_VISIBLE | WS_TABSTOP, kPadId, 400, 300, 200, 80, this);
  UpdateWindow(top());

  // Created without WS_VISIBLE, so the driver must find it by caption while it is hidden.
  hiddenTop_.Reset(CreateWindowExW(0, kTopClass, Widen(kHiddenCaption).c_str(), WS_OVERLAPPEDWINDOW, 100, 100, 300,
                                   200, nullptr, nullptr, instance, this));
  Child(hiddenTop(), L"Button", "Inner", WS_VISIBLE | BS_PUSHBUTTON, kInnerButtonId, 10, 10, 80, 24);

  // HWND_MESSAGE makes this a message-only window: it is never shown and has no size.
  trayOwner_.Reset(CreateWindowExW(0, kTrayOwnerClass, Widen(kTrayOwnerCaption).c_str(), 0, 0, 0, 0, 0, HWND_MESSAGE,
                                   nullptr, instance, this));
  NOTIFYICONDATAW icon{};
  icon.cbSize = sizeof icon;
  icon.hWnd = trayOwner();
  icon.uID = kTrayIconId;
  icon.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
  icon.uCallbackMessage = kTrayCallback;
  icon.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
  wcscpy_s(icon.szTip, L"driver test");
  // Kept so the destructor deletes only an icon that was actually added.
  trayIconAdded_ = Shell_NotifyIconW(NIM_ADD, &icon) != FALSE;
  // The version is set after the add because NIM_SETVERSION acts on an existing icon.
  icon.uVersion = NOTIFYICON_VERSION_4;
  Shell_NotifyIconW(NIM_SETVERSION, &icon);
  // What the program under test publishes so that the driver finds its icon.
  SetPropW(trayOwner(), L"QlxTrayCallback", reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(kTrayCallback)));
  SetPropW(trayOwner(), L"QlxTrayIconId", reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(kTrayIconId)));
  SetPropW(trayOwner(), L"QlxTrayVersion", reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(4)));

  // Painting and creation messages are not what any test looks for.
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  log_.clear();
}

void DriverTestWindows::AddListView() {
  HWND list = Child(top(), WC_LISTVIEWW, "", WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, kListViewId, 10,
                    140, 380, 200);
  ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
  images_.Reset(ImageList_Create(16, 16, ILC_COLOR32, 2, 0));
  ImageList_AddIcon(images_.get(), LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION)));
  ImageList_AddIcon(images_.get(), LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_INFORMATION)));
  ListView_SetImageList(list, images_.get(), LVSIL_SMALL);
  struct ColumnLayout {
    const char* caption;
    int width;
    int format;
  };
  const ColumnLayout columns[] = {
      {"", 25, LVCFMT_LEFT}, {"IP", 120, LVCFMT_CENTER}, {"MAC adress / Name", 200, LVCFMT_CENTER}};
  for (int i = 0; i < 3; ++i) {
    // The wide caption lives in a local so pszText points at valid storage during the insert; the
    // same holds for the row texts below.
    std::wstring caption = Widen(columns[i].caption);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.fmt = columns[i].format;
    column.cx = columns[i].width;
    column.pszText = caption.data();
    ListView_InsertColumn(list, i, &column);
  }
  std::vector<std::vector<std::string>> rows = ListRows();
  std::vector<int> images = ListImages();
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    std::wstring first = Widen(rows[row][0]);
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = row;
    item.iImage = images[row];
    item.pszText = first.data();
    ListView_InsertItem(list, &item);
    for (int column = 1; column < 3; ++column) {
      std::wstring text = Widen(rows[row][column]);
      ListView_SetItemText(list, row, column, text.data());
    }
  }
  // Row 1 starts selected; LVS_SHOWSELALWAYS keeps the selection shown while the list is
  // unfocused.
  ListView_SetItemState(list, 1, LVIS_SELECTED, LVIS_SELECTED);
  ListView_SetBkColor(list, RGB(238, 238, 238));
}

DriverTestWindows::~DriverTestWindows() {
  NOTIFYICONDATAW icon{};
  icon.cbSize = sizeof icon;
  icon.hWnd = trayOwner();
  icon.uID = kTrayIconId;
  // Deleted only if NIM_ADD succeeded.
  if (trayIconAdded_) Shell_NotifyIconW(NIM_DELETE, &icon);
  for (const wchar_t* name : {L"QlxTrayCallback", L"QlxTrayIconId", L"QlxTrayVersion"}) RemovePropW(trayOwner(), name);
  // Each window lets go of this object before it goes.
  for (platform::win32::ScopedWindow* window : {&trayOwner_, &hiddenTop_, &top_}) {
    // Zeroed before destruction so the teardown messages of the top-level windows find no owner in
    // Owner.
    if (IsWindow(window->get())) SetWindowLongPtrW(window->get(), GWLP_USERDATA, 0);
    window->Reset();
  }
  images_.Reset();
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

void DriverTestWindows::Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  log_.push_back({window, message, wParam, lParam});
}

// Keeps arrival order; an empty result means that message never reached the window since the last
// Forget or construction.
std::vector<RecordedMessage> DriverTestWindows::Received(HWND window, UINT message) const {
  std::vector<RecordedMessage> found;
  std::copy_if(log_.begin(), log_.end(), std::back_inserter(found),
               [&](const RecordedMessage& m) { return m.window == window && m.message == message; });
  return found;
}

std::vector<RecordedMessage> DriverTestWindows::ReceivedAll(HWND window) const {
  std::vector<RecordedMessage> found;
  std::copy_if(log_.begin(), log_.end(), std::back_inserter(found),
               [&](const RecordedMessage& m) { return m.window == window; });
  return found;
}

// Counts only WM_COMMAND reaching the visible top window: button 101 clicked gives LOWORD 101 and
// HIWORD BN_CLICKED, while controls on the hidden window are never counted.
int DriverTestWindows::Notifications(int controlId, WORD code) const {
  return static_cast<int>(std::count_if(log_.begin(), log_.end(), [&](const RecordedMessage& m) {
    return m.window == top() && m.message == WM_COMMAND && LOWORD(m.wParam) == controlId && HIWORD(m.wParam) == code;
  }));
}

}  // namespace qlx::testing
