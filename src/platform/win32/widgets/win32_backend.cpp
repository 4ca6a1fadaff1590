/*
 * Win32Backend turns widget components into native peers, runs the program's message loops and
 * owns the shared drawing resources. The constructor registers the window classes and creates
 * three hidden helpers: the message-only window that receives every timer, a scratch parent, and
 * the posted-task window. Caches of fonts, brushes, measured texts, combo heights and resolved
 * face names are keyed by the resolved font and live until the backend is destroyed. Timers flow
 * from StartTimer through WM_TIMER on the timer window to TimerSink, and from there through
 * DeliverTimer to the TimerPeer.
 */
#include "platform/win32/widgets/win32_backend.h"

#include <commctrl.h>
#include <objbase.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/widgets/component_peers.h"
#include "platform/win32/widgets/container_peers.h"
#include "platform/win32/widgets/form_peer.h"
#include "platform/win32/widgets/held_messages.h"
#include "platform/win32/widgets/list_peers.h"
#include "platform/win32/widgets/picture_peers.h"
#include "platform/win32/widgets/text_peers.h"
#include "platform/win32/widgets/tray_icon_peer.h"
#include "platform/win32/widgets/window_messages.h"
#include "platform/win32/widgets/window_procedure.h"
#include "widgets/font_face.h"
#include "widgets/widgets.h"

namespace qlx::widgets::win32 {

using platform::win32::ScopedBitmap;
using platform::win32::ScopedBrush;
using platform::win32::ScopedFont;
using platform::win32::ScopedIcon;
using platform::win32::ScopedWindow;
using platform::win32::SelectedObject;
using platform::win32::WindowDc;

namespace {

// The taskbar list's class and interface, spelt out so that no GUID library or compiler extension is
// needed.
constexpr CLSID kTaskbarListClass = {0x56FDF344, 0xFD6D, 0x11D0, {0x95, 0x8A, 0x00, 0x60, 0x97, 0xC9, 0xA0, 0x90}};
constexpr IID kTaskbarList3Interface = {0xEA1AFB91, 0x9E28, 0x4B86, {0x90, 0xE9, 0x9E, 0x9F, 0x8A, 0x5E, 0xEF, 0xAF}};

// Receives WM_TIMER of every window timer.
class TimerSink final : public MessageTarget {
 public:
  explicit TimerSink(Win32Backend& backend) : backend_(backend) {}
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) override {
    if (message != WM_TIMER) return false;
    // Kept before the tick: a handler that stops its timer, and then fails, has taken the id away.
    ticking_ = backend_.TimerName(static_cast<UINT_PTR>(wParam));
    backend_.DeliverTimer(static_cast<UINT_PTR>(wParam));
    result = 0;
    return true;
  }
  platform::Trace& FailureTrace() const override { return backend_.Trace(); }
  std::string FailedHandler(UINT message, WPARAM, LPARAM) const override {
    // Messages other than WM_TIMER can reach this sink too, and they are reported against the
    // window itself.
    if (message != WM_TIMER) return platform::WhereHandlerFailed("the timers' window", MessageText(message));
    return platform::WhereHandlerFailed(ticking_, "onTimer");
  }

 private:
  Win32Backend& backend_;
  std::string ticking_;  // the name of the timer whose tick runs
};

// Face names starting with '@' are skipped; GDI lists these as vertical-writing variants.
// Returning 1 keeps the enumeration going. With DEFAULT_CHARSET a family can be listed once per
// character set, so the vector may hold the same name more than once.
int CALLBACK CollectFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data) {
  auto* faces = reinterpret_cast<std::vector<std::string>*>(data);
  if (font->lfFaceName[0] != L'@') faces->push_back(platform::win32::Narrow(font->lfFaceName));
  return 1;
}

// Any value not listed maps to COLOR_WINDOW.
int SystemColorIndex(SystemColor color) {
  switch (color) {
    case SystemColor::Window: return COLOR_WINDOW;
    case SystemColor::WindowText: return COLOR_WINDOWTEXT;
    case SystemColor::ButtonFace: return COLOR_BTNFACE;
    case SystemColor::ButtonShadow: return COLOR_BTNSHADOW;
    case SystemColor::ButtonText: return COLOR_BTNTEXT;
    case SystemColor::GrayText: return COLOR_GRAYTEXT;
    case SystemColor::Highlight: return COLOR_HIGHLIGHT;
    case SystemColor::HighlightText: return COLOR_HIGHLIGHTTEXT;
    case SystemColor::HotLight: return COLOR_HOTLIGHT;
    case SystemColor::ActiveBorder: return COLOR_ACTIVEBORDER;
    case SystemColor::InfoBackground: return COLOR_INFOBK;
  }
  return COLOR_WINDOW;
}

// Any other answer, including the 0 that MessageBoxW returns on failure, is treated as Cancel.
ModalResult FromDialogId(int id) {
  switch (id) {
    case IDOK: return ModalResult::Ok;
    case IDCANCEL: return ModalResult::Cancel;
    case IDABORT: return ModalResult::Abort;
    case IDRETRY: return ModalResult::Retry;
    case IDIGNORE: return ModalResult::Ignore;
    case IDYES: return ModalResult::Yes;
    case IDNO: return ModalResult::No;
    default: return ModalResult::Cancel;
  }
}

UINT MessageBoxFlags(const MessageRequest& request) {
  // MB_SETFOREGROUND is always set, so the box comes to the front even when the program is not
  // active.
  UINT flags = MB_SETFOREGROUND;
  switch (request.buttons) {
    case MessageButtons::Ok: flags |= MB_OK; break;
    case MessageButtons::OkCancel: flags |= MB_OKCANCEL; break;
    case MessageButtons::YesNo: flags |= MB_YESNO; break;
    case MessageButtons::YesNoCancel: flags |= MB_YESNOCANCEL; break;
    case MessageButtons::RetryCancel: flags |= MB_RETRYCANCEL; break;
    case MessageButtons::AbortRetryIgnore: flags |= MB_ABORTRETRYIGNORE; break;
  }
  switch (request.icon) {
    case MessageIcon::None: break;
    case MessageIcon::Information: flags |= MB_ICONINFORMATION; break;
    case MessageIcon::Warning: flags |= MB_ICONWARNING; break;
    case MessageIcon::Error: flags |= MB_ICONERROR; break;
    case MessageIcon::Question: flags |= MB_ICONQUESTION; break;
  }
  return flags;
}

// State passed through the LPARAM of EnumThreadWindows. `windows` records exactly the windows this
// call disabled, so that only those are enabled again.
struct DisabledWindows {
  DWORD thread;
  HWND except;
  std::vector<HWND> windows;
};

BOOL CALLBACK DisableOne(HWND window, LPARAM data) {
  auto* state = reinterpret_cast<DisabledWindows*>(data);
  // Hidden or already disabled windows are left untouched and are not recorded. Because of this,
  // windows the program had disabled itself stay disabled after the modal loop. Returning TRUE
  // continues the enumeration.
  if (window != state->except && IsWindowVisible(window) && IsWindowEnabled(window)) {
    EnableWindow(window, FALSE);
    state->windows.push_back(window);
  }
  return TRUE;
}

}  // namespace

// Builds the window styles for a form. The minimize and maximize boxes are added only together
// with the system menu. For example, Sizeable with systemMenu and minimize but no maximize gives
// WS_CLIPCHILDREN, WS_OVERLAPPED, WS_CAPTION, WS_THICKFRAME, WS_SYSMENU and WS_MINIMIZEBOX. Dialog
// and None forms never get the minimize or maximize box. WS_EX_CONTROLPARENT lets Tab navigation
// move into the child containers.
FormStyles StylesOf(const Form& form) {
  const BorderIcons icons = form.GetBorderIcons();
  DWORD style = WS_CLIPCHILDREN;
  DWORD ex = WS_EX_CONTROLPARENT;
  const DWORD captionIcons = (icons.systemMenu ? WS_SYSMENU : 0) |
                             (icons.systemMenu && icons.minimize ? WS_MINIMIZEBOX : 0) |
                             (icons.systemMenu && icons.maximize ? WS_MAXIMIZEBOX : 0);
  switch (form.GetBorderStyle()) {
    case BorderStyle::None: style |= WS_POPUP; break;
    case BorderStyle::Single: style |= WS_OVERLAPPED | WS_CAPTION | captionIcons; break;
    case BorderStyle::Sizeable: style |= WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | captionIcons; break;
    case BorderStyle::Dialog:
      style |= WS_POPUP | WS_CAPTION | (icons.systemMenu ? WS_SYSMENU : 0);
      ex |= WS_EX_DLGMODALFRAME;
      break;
    case BorderStyle::ThickFramePopup: style |= WS_POPUP | WS_BORDER | WS_THICKFRAME; break;
  }
  if (form.ShowInTaskbar()) ex |= WS_EX_APPWINDOW;
  if (form.ToolWindow()) ex |= WS_EX_TOOLWINDOW;
  return {style, ex};
}

const wchar_t* Win32Backend::FormClass() { return L"QuilloxForm"; }
const wchar_t* Win32Backend::PanelClass() { return L"QuilloxPanel"; }
const wchar_t* Win32Backend::HiddenClass() { return L"QuilloxHidden"; }
// Buttons carry this class name so that a second start of the program can find its button.
const wchar_t* Win32Backend::ButtonClass() { return L"TButton"; }

// The steps run in a fixed order. The classes are registered before any window is created from
// them. timerSink_ must exist before timerWindow_, because its pointer is the creation parameter.
// The installed faces are collected last, into installedFaces_, which ResolveFontFace reads.
Win32Backend::Win32Backend(platform::Trace& trace) : trace_(trace), instance_(GetModuleHandleW(nullptr)) {
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES | ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES |
                                    ICC_ANIMATE_CLASS | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // Only a successful call, S_FALSE included, is paired with CoUninitialize in the destructor.
  comInitialized_ = SUCCEEDED(com);
  RegisterClasses();
  registered_ = RegisterWindowMessages();
  timerSink_ = std::make_unique<TimerSink>(*this);
  // HWND_MESSAGE makes a message-only window. It receives the timers without being visible or
  // enumerable as a top-level window.
  timerWindow_.Reset(CreateWindowExW(0, HiddenClass(), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance_,
                                     timerSink_.get()));
  scratchParent_.Reset(CreateWindowExW(0, HiddenClass(), L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance_,
                                       nullptr));
  postedTasks_ = std::make_unique<PostedTasks>(instance_, HiddenClass(), trace_);

  LOGFONTW query{};
  query.lfCharSet = DEFAULT_CHARSET;
  WindowDc dc;
  EnumFontFamiliesExW(dc.get(), &query, CollectFace, reinterpret_cast<LPARAM>(&installedFaces_), 0);
}

Win32Backend::~Win32Backend() {
  // Timers are killed while their window still exists. The taskbar list is released before
  // CoUninitialize, because COM objects must be released before their apartment ends.
  for (auto& [id, peer] : timers_) KillTimer(timerWindow_.get(), id);
  timerWindow_.Reset();
  postedTasks_.reset();
  scratchCombo_.Reset();
  scratchParent_.Reset();
  taskbarList_.Reset();
  if (comInitialized_) CoUninitialize();
}

// All three own classes use OwnWindowProc and differ only in class style and icon. CS_DBLCLKS lets
// forms and panels receive double clicks, and CS_HREDRAW|CS_VREDRAW repaints a panel completely
// when it is resized.
void Win32Backend::RegisterClasses() {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(WNDCLASSEXW);
  windowClass.lpfnWndProc = OwnWindowProc;
  windowClass.hInstance = instance_;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);

  windowClass.style = CS_DBLCLKS;
  windowClass.lpszClassName = FormClass();
  windowClass.hIcon = LoadIconW(instance_, MAKEINTRESOURCEW(1));
  RegisterClassExW(&windowClass);  // a second backend in one process finds the classes registered

  windowClass.hIcon = nullptr;
  windowClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  windowClass.lpszClassName = PanelClass();
  RegisterClassExW(&windowClass);

  windowClass.style = 0;
  windowClass.lpszClassName = HiddenClass();
  RegisterClassExW(&windowClass);

  WNDCLASSEXW button{};
  button.cbSize = sizeof(WNDCLASSEXW);
  // The button class copies the system BUTTON class, keeping its window procedure, and registers
  // it again under ButtonClass() with this module's instance. If BUTTON cannot be read, the class
  // is not registered.
  if (GetClassInfoExW(nullptr, L"BUTTON", &button)) {
    button.hInstance = instance_;
    button.lpszClassName = ButtonClass();
    RegisterClassExW(&button);
  }
}

HWND Win32Backend::CreateOwnWindow(const wchar_t* className, DWORD exStyle, const std::wstring& text, DWORD style,
                                   RECT rect, HWND parent, WindowPeer* peer) {
  // Converts the edge rectangle into a position and a size. The peer goes in as the MessageTarget
  // creation parameter that OwnWindowProc receives.
  return CreateWindowExW(exStyle, className, text.c_str(), style, rect.left, rect.top, rect.right - rect.left,
                         rect.bottom - rect.top, parent, nullptr, instance_, static_cast<MessageTarget*>(peer));
}

std::unique_ptr<Peer> Win32Backend::CreatePeer(Component& component) {
  // The most derived kinds first (a StaticText is a Label, a TabSheet a container).
  if (auto* form = dynamic_cast<Form*>(&component)) return std::make_unique<FormPeer>(*this, *form);
  if (auto* label = dynamic_cast<Label*>(&component)) return std::make_unique<LabelPeer>(*this, *label);
  if (auto* button = dynamic_cast<Button*>(&component)) return std::make_unique<ButtonPeer>(*this, *button);
  if (auto* speed = dynamic_cast<SpeedButton*>(&component)) return std::make_unique<SpeedButtonPeer>(*this, *speed);
  if (auto* edit = dynamic_cast<Edit*>(&component)) return std::make_unique<EditPeer>(*this, *edit);
  if (auto* check = dynamic_cast<CheckBox*>(&component)) return std::make_unique<CheckablePeer>(*this, *check, BS_CHECKBOX);
  if (auto* radio = dynamic_cast<RadioButton*>(&component)) {
    return std::make_unique<CheckablePeer>(*this, *radio, BS_RADIOBUTTON);
  }
  if (auto* combo = dynamic_cast<ComboBox*>(&component)) return std::make_unique<ComboBoxPeer>(*this, *combo);
  if (auto* list = dynamic_cast<ListView*>(&component)) return std::make_unique<ListViewPeer>(*this, *list);
  if (auto* pages = dynamic_cast<PageControl*>(&component)) return std::make_unique<PageControlPeer>(*this, *pages);
  // Tab sheets, group boxes and panels all share the plain ContainerPeer.
  if (auto* page = dynamic_cast<TabSheet*>(&component)) return std::make_unique<ContainerPeer>(*this, *page);
  if (auto* group = dynamic_cast<GroupBox*>(&component)) return std::make_unique<ContainerPeer>(*this, *group);
  if (auto* panel = dynamic_cast<Panel*>(&component)) return std::make_unique<ContainerPeer>(*this, *panel);
  if (auto* scroll = dynamic_cast<ScrollBox*>(&component)) return std::make_unique<ScrollBoxPeer>(*this, *scroll);
  if (auto* picture = dynamic_cast<Picture*>(&component)) return std::make_unique<PicturePeer>(*this, *picture);
  if (auto* clip = dynamic_cast<Animation*>(&component)) return std::make_unique<AnimationPeer>(*this, *clip);
  if (auto* timer = dynamic_cast<Timer*>(&component)) return std::make_unique<TimerPeer>(*this, *timer);
  if (auto* menu = dynamic_cast<PopupMenu*>(&component)) return std::make_unique<PopupMenuPeer>(*this, *menu);
  if (auto* images = dynamic_cast<ImageList*>(&component)) return std::make_unique<ImageListPeer>(*this, *images);
  if (auto* tray = dynamic_cast<TrayIcon*>(&component)) return std::make_unique<TrayIconPeer>(*this, *tray);
  if (auto* progress = dynamic_cast<TaskbarProgress*>(&component)) {
    return std::make_unique<TaskbarProgressPeer>(*this, *progress);
  }
  // A component kind that matches none of the cases above cannot be shown, so the error names it.
  throw std::logic_error("no window for component " + component.Name());
}

void Win32Backend::Dispatch(MSG& message) {
  // TranslateMessage produces the WM_CHAR messages that the key handlers and edits rely on.
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

ModalResult Win32Backend::RunModal(Form& form) {
  // The form is realized first so that its peer and window exist before other windows are disabled
  // and the loop starts.
  if (!form.IsRealized()) form.Realize();
  auto* peer = dynamic_cast<FormPeer*>(form.GetPeer());
  HWND window = peer ? peer->Handle() : nullptr;
  HWND previous = GetActiveWindow();

  // The other windows of the program take no input while the modal window is up.
  DisabledWindows disabled{GetCurrentThreadId(), window, {}};
  EnumThreadWindows(disabled.thread, DisableOne, reinterpret_cast<LPARAM>(&disabled));

  form.Show();
  if (window) SetForegroundWindow(window);
  bool quit = false;
  WPARAM quitCode = 0;
  MSG message;
  // The loop ends when a modal result is set, when the form is hidden, when WM_QUIT arrives, or
  // when GetMessageW fails with -1.
  while (form.GetModalResult() == ModalResult::None && form.Visible()) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      quit = true;
      quitCode = message.wParam;
      break;
    }
    if (got == -1) break;
    Dispatch(message);
  }
  for (HWND other : disabled.windows) {
    // A recorded window may have been destroyed during the modal loop, so each one is checked
    // before it is enabled again.
    if (IsWindow(other)) EnableWindow(other, TRUE);
  }
  form.Hide();
  if (previous && IsWindow(previous) && IsWindowVisible(previous)) SetActiveWindow(previous);
  // The quit request is posted again after cleanup, so the outer message loop ends as well.
  if (quit) PostQuitMessage(static_cast<int>(quitCode));
  const ModalResult result = form.GetModalResult();
  // Closing without a result, for example by hiding the form, counts as Cancel.
  return result == ModalResult::None ? ModalResult::Cancel : result;
}

ModalResult Win32Backend::ShowMessage(const MessageRequest& request) {
  // The owner is the active window, or else the main form if it is visible. If neither applies,
  // the box has no owner.
  HWND owner = GetActiveWindow();
  if (!owner && MainForm()) {
    if (auto* peer = dynamic_cast<FormPeer*>(MainForm()->GetPeer()); peer && IsWindowVisible(peer->Handle())) {
      owner = peer->Handle();
    }
  }
  const int answer = MessageBoxW(owner, DisplayText(request.text).c_str(),
                                 platform::win32::Widen(request.caption).c_str(), MessageBoxFlags(request));
  return FromDialogId(answer);
}

void Win32Backend::ProcessMessages() {
  MSG message;
  // Drains the messages already queued without waiting for new ones.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Leave the request to end for the message loop that owns it.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    Dispatch(message);
  }
}

void Win32Backend::AnswerSentMessages() {
  // A CommandWait is held for the whole call and released when the call returns, even if it
  // throws.
  const CommandWait holdHandlers;
  AnswerSentMessagesOnly();
}

void Win32Backend::Run() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(message);
}

void Win32Backend::Post(std::function<void()> task) { postedTasks_->Post(std::move(task)); }

void Win32Backend::Terminate() { PostQuitMessage(0); }

void Win32Backend::SetCursor(CursorKind cursor) {
  // The kind is remembered in cursor_. The system's wait and arrow cursors are shared stock
  // cursors, so nothing is freed.
  cursor_ = cursor;
  ::SetCursor(LoadCursorW(nullptr, cursor == CursorKind::Busy ? IDC_WAIT : IDC_ARROW));
}

ScreenMetrics Win32Backend::Screen() {
  ScreenMetrics screen;
  screen.virtualScreen = {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                          GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  screen.primary = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  RECT work{};
  // If the work area cannot be read, it falls back to the full primary screen at the origin.
  if (SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0)) {
    screen.workArea = {work.left, work.top, work.right - work.left, work.bottom - work.top};
  } else {
    screen.workArea = {0, 0, screen.primary.width, screen.primary.height};
  }
  // `taskbar` is set only when the shell's taskbar window is found and its rectangle can be read.
  if (HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr)) {
    RECT rect;
    if (GetWindowRect(taskbar, &rect)) {
      screen.taskbar = Rect{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
    }
  }
  screen.verticalScrollBarWidth = GetSystemMetrics(SM_CXVSCROLL);
  return screen;
}

Win32Backend::FontKey Win32Backend::KeyOf(const Font& font) {
  // Uses the resolved face, so two requested names that resolve to the same installed face share
  // one font and its cached sizes.
  return std::make_tuple(ResolveFontFace(font.face), font.pixelHeight, font.bold, font.italic, font.underline);
}

Size Win32Backend::MeasureText(const Font& font, std::string_view text, int wrapWidth) {
  constexpr std::size_t kMeasuredTextsKept = 512;
  std::wstring wide = DisplayText(text);
  // The key includes the font, the exact text and the wrap width, so changing any of them measures
  // again.
  auto key = std::make_tuple(KeyOf(font), wide, wrapWidth);
  if (auto it = measuredTexts_.find(key); it != measuredTexts_.end()) return it->second;
  // The memory DC is created once and reused; if it cannot be made, the screen DC is used instead.
  if (!measuringDc_) measuringDc_.Reset(CreateCompatibleDC(nullptr));
  const WindowDc screen;
  const HDC dc = measuringDc_ ? measuringDc_.get() : screen.get();
  SelectedObject selected(dc, FontFor(font));
  RECT rect{0, 0, wrapWidth > 0 ? wrapWidth : 0, 0};
  UINT flags = DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS;
  // Without a positive wrapWidth, words are not broken and the rectangle grows to the widest line.
  if (wrapWidth > 0) flags |= DT_WORDBREAK;
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &rect, flags);
  const Size size{rect.right - rect.left, rect.bottom - rect.top};
  // Once 512 entries are reached the whole cache is emptied rather than trimmed, so memory use
  // stays bounded.
  if (measuredTexts_.size() >= kMeasuredTextsKept) measuredTexts_.clear();
  measuredTexts_.emplace(std::move(key), size);
  return size;
}

int Win32Backend::ComboBoxHeight(const Font& font) {
  FontKey key = KeyOf(font);
  if (auto it = comboHeights_.find(key); it != comboHeights_.end()) return it->second;
  // The system decides the selection field's height from the font; a scratch list takes each font in
  // turn and says how tall it made itself.
  if (!scratchCombo_) {
    scratchCombo_.Reset(CreateWindowExW(0, WC_COMBOBOXW, L"", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 100, 200,
                                        scratchParent_.get(), nullptr, instance_, nullptr));
  }
  // This is the fallback when the scratch combo cannot be made; for a 13-pixel font it gives 23.
  // The fallback result is cached too.
  int height = font.pixelHeight + 10;
  if (scratchCombo_) {
    SendMessageW(scratchCombo_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(font)), FALSE);
    RECT rect;
    GetWindowRect(scratchCombo_.get(), &rect);
    height = rect.bottom - rect.top;
  }
  comboHeights_.emplace(std::move(key), height);
  return height;
}

Insets Win32Backend::FormFrame(const Form& form) {
  const FormStyles styles = StylesOf(form);
  RECT rect{0, 0, 0, 0};
  AdjustWindowRectEx(&rect, styles.style, FALSE, styles.exStyle);
  // AdjustWindowRectEx grows the empty rectangle outward, so left and top become negative and are
  // negated. For example, a frame of 8 pixels on each side with a 23-pixel caption gives {-8, -31,
  // 8, 8}, which becomes the insets {8, 31, 8, 8}.
  return {-rect.left, -rect.top, rect.right, rect.bottom};
}

std::optional<ClipInfo> Win32Backend::ReadClip(const std::string& path) {
  platform::win32::Win32FileSystem files;
  const auto bytes = files.ReadFile(path);
  // A file that cannot be read gives no clip information.
  if (!bytes) return std::nullopt;
  return ReadClipInfo(*bytes);
}

std::string Win32Backend::ResolveFontFace(const std::string& face) {
  // Each requested name is resolved once against installedFaces_ and then answered from the cache.
  if (auto it = resolvedFaces_.find(face); it != resolvedFaces_.end()) return it->second;
  std::string resolved = ChooseFontFace(face, installedFaces_);
  resolvedFaces_.emplace(face, resolved);
  return resolved;
}

HFONT Win32Backend::FontFor(const Font& font) {
  FontKey key = KeyOf(font);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  const std::string& face = std::get<0>(key);
  // A negative height asks for the character height in pixels, as the windows were designed.
  HFONT created = CreateFontW(-font.pixelHeight, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic ? TRUE : FALSE,
                              font.underline ? TRUE : FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                              platform::win32::Widen(face).c_str());
  // The stock font is neither cached nor owned, so a later call tries to create the font again,
  // and the stock object is never deleted.
  if (!created) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  return fonts_.emplace(std::move(key), ScopedFont(created)).first->second.get();
}

COLORREF Win32Backend::Resolve(Color color, SystemColor fallback) const {
  switch (color.kind()) {
    case Color::Kind::Rgb: return RGB(color.red(), color.green(), color.blue());
    case Color::Kind::System: return GetSysColor(SystemColorIndex(color.system()));
    case Color::Kind::Default: break;
  }
  // Default colours, and any other kind, use the caller's fallback system colour.
  return GetSysColor(SystemColorIndex(fallback));
}

HBRUSH Win32Backend::BrushFor(COLORREF color) {
  if (auto it = brushes_.find(color); it != brushes_.end()) return it->second.get();
  // One brush per colour, owned by the cache until the backend is destroyed. Callers must not
  // delete the brushes they get back.
  return brushes_.emplace(color, ScopedBrush(CreateSolidBrush(color))).first->second.get();
}

// Cuts one cell out of a bitmap resource whose cells sit side by side. For example, a 16×16 cell
// at index 2 starts at column 32 and needs a bitmap at least 48 pixels wide. Only 32-bit DIB
// sections are accepted.
std::optional<Icon> Win32Backend::BitmapResourceCell(const Icon& icon) const {
  ScopedBitmap bitmap(static_cast<HBITMAP>(
      LoadImageW(instance_, MAKEINTRESOURCEW(icon.resourceId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
  if (!bitmap) return std::nullopt;
  DIBSECTION dib{};
  if (GetObjectW(bitmap.get(), sizeof(dib), &dib) != sizeof(dib) || dib.dsBm.bmBitsPixel != 32 ||
      dib.dsBm.bmBits == nullptr) {
    return std::nullopt;
  }
  const int width = icon.size.width;
  const int height = icon.size.height;
  const int left = icon.index * width;
  if (width <= 0 || height <= 0 || left < 0 || left + width > dib.dsBm.bmWidth || height > dib.dsBm.bmHeight) {
    return std::nullopt;
  }
  // A DIB section made from a resource keeps its rows bottom-up unless its header says otherwise.
  const bool bottomUp = dib.dsBmih.biHeight > 0;
  const auto* bits = static_cast<const std::uint8_t*>(dib.dsBm.bmBits);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    // In a bottom-up DIB the first row in memory is the bottom row, so the cell's top row y is
    // read from row bmHeight-1-y.
    const int row = bottomUp ? dib.dsBm.bmHeight - 1 - y : y;
    const auto* source = reinterpret_cast<const std::uint32_t*>(bits + static_cast<std::ptrdiff_t>(row) * dib.dsBm.bmWidthBytes);
    std::copy(source + left, source + left + width, pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
  }
  return Icon::FromPixels(icon.size, std::move(pixels));
}

ScopedIcon Win32Backend::MakeIcon(const Icon& icon) const {
  switch (icon.source) {
    case Icon::Source::None: return {};
    case Icon::Source::Resource: {
      // Only index 0 tries the resource as an icon. Other indexes, or a failed icon load, fall
      // through to the bitmap strip, and the cell it yields is turned into an icon by the Pixels
      // case.
      if (icon.index == 0) {
        if (HANDLE loaded = LoadImageW(instance_, MAKEINTRESOURCEW(icon.resourceId), IMAGE_ICON, icon.size.width,
                                       icon.size.height, LR_DEFAULTCOLOR)) {
          return ScopedIcon(static_cast<HICON>(loaded));
        }
      }
      // Glyphs and picture strips are kept as 32-bit bitmaps with straight alpha.
      std::optional<Icon> cell = BitmapResourceCell(icon);
      return cell ? MakeIcon(*cell) : ScopedIcon();
    }
    case Icon::Source::File: {
      HICON extracted = ExtractIconW(instance_, platform::win32::Widen(icon.file).c_str(), static_cast<UINT>(icon.index));
      // 1 means "not a file with icons", which is no icon either.
      if (reinterpret_cast<ULONG_PTR>(extracted) <= 1) return {};
      return ScopedIcon(extracted);
    }
    case Icon::Source::Pixels: {
      const int width = icon.size.width;
      const int height = icon.size.height;
      // `pixels` must hold at least width×height values; any extra values are ignored.
      if (width <= 0 || height <= 0 || icon.pixels.size() < static_cast<std::size_t>(width) * height) return {};
      BITMAPV5HEADER header{};
      header.bV5Size = sizeof(header);
      header.bV5Width = width;
      // A negative height makes the DIB top-down, so icon.pixels can be copied in row order
      // unchanged. Each value is 0xAARRGGBB, following the masks below.
      header.bV5Height = -height;  // rows from the top
      header.bV5Planes = 1;
      header.bV5BitCount = 32;
      header.bV5Compression = BI_BITFIELDS;
      header.bV5RedMask = 0x00FF0000;
      header.bV5GreenMask = 0x0000FF00;
      header.bV5BlueMask = 0x000000FF;
      header.bV5AlphaMask = 0xFF000000;
      void* bits = nullptr;
      WindowDc dc;
      ScopedBitmap color(CreateDIBSection(dc.get(), reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits,
                                         nullptr, 0));
      if (!color || !bits) return {};
      std::copy(icon.pixels.begin(), icon.pixels.begin() + static_cast<std::ptrdiff_t>(width) * height,
                static_cast<std::uint32_t*>(bits));
      ScopedBitmap mask(CreateBitmap(width, height, 1, 1, nullptr));
      ICONINFO info{TRUE, 0, 0, mask.get(), color.get()};
      // CreateIconIndirect copies both bitmaps, so the scoped bitmaps can be freed when this
      // returns.
      return ScopedIcon(CreateIconIndirect(&info));
    }
  }
  return {};
}

ITaskbarList3* Win32Backend::TaskbarList() {
  // The attempt is made only once. After a failure, every later call returns null without trying
  // again.
  if (!taskbarListTried_) {
    taskbarListTried_ = true;
    if (SUCCEEDED(CoCreateInstance(kTaskbarListClass, nullptr, CLSCTX_INPROC_SERVER, kTaskbarList3Interface,
                                   taskbarList_.Receive()))) {
      // An object whose HrInit fails is dropped, so callers only ever receive an initialized list.
      if (FAILED(taskbarList_->HrInit())) taskbarList_.Reset();
    }
  }
  return taskbarList_.get();
}

// Maps each native window to its peer, so messages for that window can be routed back. Registering
// a window a second time replaces its peer.
void Win32Backend::Register(HWND window, WindowPeer* peer) { peers_[window] = peer; }
void Win32Backend::Unregister(HWND window) { peers_.erase(window); }

WindowPeer* Win32Backend::PeerOf(HWND window) const {
  auto it = peers_.find(window);
  return it == peers_.end() ? nullptr : it->second;
}

UINT_PTR Win32Backend::StartTimer(TimerPeer* peer, UINT intervalMs) {
  // Ids come from a counter, so they are not reused after a timer stops. An id is used up even
  // when SetTimer fails.
  const UINT_PTR id = nextTimerId_++;
  // Returns 0 on failure. StopTimer treats 0 as "no timer", so stopping a timer that failed to
  // start does nothing.
  if (!SetTimer(timerWindow_.get(), id, intervalMs, nullptr)) return 0;
  timers_[id] = peer;
  return id;
}

void Win32Backend::StopTimer(UINT_PTR id) {
  if (id == 0) return;
  KillTimer(timerWindow_.get(), id);
  timers_.erase(id);
}

std::string Win32Backend::TimerName(UINT_PTR id) const {
  const auto it = timers_.find(id);
  // An unknown id gives an empty name.
  return it != timers_.end() ? it->second->Model().Name() : std::string();
}

void Win32Backend::DeliverTimer(UINT_PTR id) {
  auto it = timers_.find(id);
  // A WM_TIMER still queued after StopTimer finds no entry and is ignored.
  if (it != timers_.end()) it->second->Elapsed();
}

}  // namespace qlx::widgets::win32
