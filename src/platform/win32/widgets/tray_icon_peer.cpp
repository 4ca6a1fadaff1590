#include "platform/win32/widgets/tray_icon_peer.h"

#include <algorithm>
#include <cwchar>

#include "platform/win32/wide_text.h"
#include "platform/win32/widgets/window_messages.h"
#include "platform/win32/widgets/win32_backend.h"

namespace qlx::widgets::win32 {
namespace {

// Copies as much of the text as fits, never cutting a surrogate pair, always terminated.
template <std::size_t N>
void CopyText(wchar_t (&target)[N], std::string_view utf8) {
  std::wstring wide = platform::win32::Widen(utf8);
  std::size_t length = std::min(wide.size(), N - 1);
  if (length > 0 && length < wide.size() && wide[length - 1] >= 0xD800 && wide[length - 1] <= 0xDBFF) --length;
  std::wmemcpy(target, wide.data(), length);
  target[length] = L'\0';
}

// The program runs elevated; the shell that re-creates the taskbar does not, so its broadcast must be
// let through. Windows 7 filters per window, Vista per process; neither call exists before Vista.
void AllowMessageFromLowerRights(HWND window, UINT message) {
  HMODULE user = GetModuleHandleW(L"user32.dll");
  if (!user) return;
  using PerWindow = BOOL(WINAPI*)(HWND, UINT, DWORD, void*);
  using PerProcess = BOOL(WINAPI*)(UINT, DWORD);
  if (auto perWindow = reinterpret_cast<PerWindow>(
          reinterpret_cast<void*>(GetProcAddress(user, "ChangeWindowMessageFilterEx")))) {
    perWindow(window, message, 1 /* MSGFLT_ALLOW */, nullptr);
  } else if (auto perProcess = reinterpret_cast<PerProcess>(
                 reinterpret_cast<void*>(GetProcAddress(user, "ChangeWindowMessageFilter")))) {
    perProcess(message, 1 /* MSGFLT_ADD */);
  }
}

// The icon's facts on its owner window, where a test driver reads them: the shell keeps its icons
// to itself under Wine, so nothing else tells a driver which message to send the owner.
constexpr wchar_t kCallbackProperty[] = L"QlxTrayCallback";
constexpr wchar_t kIconIdProperty[] = L"QlxTrayIconId";
constexpr wchar_t kVersionProperty[] = L"QlxTrayVersion";

void PublishIcon(HWND window, UINT callbackMessage, UINT iconId, bool version4) {
  SetPropW(window, kCallbackProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(callbackMessage)));
  SetPropW(window, kIconIdProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(iconId)));
  SetPropW(window, kVersionProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(version4 ? 4 : 3)));
}

void WithdrawIcon(HWND window) {
  RemovePropW(window, kCallbackProperty);
  RemovePropW(window, kIconIdProperty);
  RemovePropW(window, kVersionProperty);
}

}  // namespace

TrayIconPeer::TrayIconPeer(Win32Backend& backend, TrayIcon& tray) : backend_(backend), tray_(tray) {
  // A hidden top-level window: message-only windows do not hear the shell's broadcasts.
  window_.Reset(CreateWindowExW(0, Win32Backend::HiddenClass(), L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                backend.Instance(), static_cast<MessageTarget*>(this)));
  if (window_) AllowMessageFromLowerRights(window_.get(), backend.Registered().taskbarCreated);
  icon_ = backend.MakeIcon(tray.GetIcon());
  if (tray.Visible()) Add();
}

TrayIconPeer::~TrayIconPeer() {
  Remove();
  if (window_) SetWindowLongPtrW(window_.get(), GWLP_USERDATA, 0);
  window_.Reset();
}

NOTIFYICONDATAW TrayIconPeer::Data(UINT flags) const {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof(data);
  data.hWnd = window_.get();
  data.uID = kIconId;
  data.uFlags = flags;
  data.uCallbackMessage = kTrayCallbackMessage;
  data.hIcon = icon_ ? icon_.get() : LoadIconW(nullptr, IDI_APPLICATION);
  CopyText(data.szTip, tray_.Hint());
  return data;
}

bool TrayIconPeer::Add() {
  if (!window_) return false;
  NOTIFYICONDATAW data = Data(NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP);
  added_ = Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
  if (added_) {
    data.uVersion = NOTIFYICON_VERSION_4;
    version4_ = Shell_NotifyIconW(NIM_SETVERSION, &data) != FALSE;
    PublishIcon(window_.get(), kTrayCallbackMessage, kIconId, version4_);
  }
  return added_;
}

void TrayIconPeer::Remove() {
  if (!added_) return;
  NOTIFYICONDATAW data = Data(0);
  Shell_NotifyIconW(NIM_DELETE, &data);
  WithdrawIcon(window_.get());
  added_ = false;
}

bool TrayIconPeer::ShowBalloon() {
  const auto& balloon = tray_.CurrentBalloon();
  if (!added_ || !balloon) return false;
  // Take down a balloon that is still up, so the new one replaces it at once.
  NOTIFYICONDATAW hide = Data(NIF_INFO);
  hide.szInfo[0] = L'\0';
  Shell_NotifyIconW(NIM_MODIFY, &hide);

  NOTIFYICONDATAW data = Data(NIF_INFO);
  CopyText(data.szInfoTitle, balloon->title);
  CopyText(data.szInfo, balloon->text);
  // Kinds 0 to 3 are the shell's none, information, warning and error; anything else would ask for
  // an icon of the program's own that is not given.
  data.dwInfoFlags = balloon->iconKind >= 0 && balloon->iconKind <= 3 ? static_cast<DWORD>(balloon->iconKind) : NIIF_NONE;
  data.uTimeout = static_cast<UINT>(balloon->timeoutMs);
  return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

bool TrayIconPeer::Update(Aspect aspect, int) {
  switch (aspect) {
    case Aspect::TrayIconShown:
      if (tray_.Visible()) return added_ || Add();
      Remove();
      return true;
    case Aspect::TrayHint: {
      if (!added_) return true;
      NOTIFYICONDATAW data = Data(NIF_TIP | NIF_SHOWTIP);
      return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
    }
    case Aspect::Picture: {
      icon_ = backend_.MakeIcon(tray_.GetIcon());
      if (!added_) return true;
      NOTIFYICONDATAW data = Data(NIF_ICON);
      return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
    }
    case Aspect::Balloon: return ShowBalloon();
    default: return true;
  }
}

Point TrayIconPeer::EventPoint(Point anchor) const {
  if (version4_) return anchor;
  // Older shells give no position with the event; the cursor is where it happened.
  POINT cursor{};
  GetCursorPos(&cursor);
  return {cursor.x, cursor.y};
}

platform::Trace& TrayIconPeer::FailureTrace() const { return backend_.Trace(); }

std::string TrayIconPeer::FailedHandler(UINT message, WPARAM, LPARAM) const {
  return platform::WhereHandlerFailed(tray_.Name(), MessageText(message));
}

bool TrayIconPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  const auto event = DecodeMessage(message, wParam, lParam, backend_.Registered());
  if (!event) return false;
  if (std::holds_alternative<TaskbarRecreated>(*event)) {
    added_ = false;
    if (tray_.Visible()) Add();
    result = 0;
    return true;
  }
  const auto* input = std::get_if<TrayInput>(&*event);
  if (!input) return false;
  result = 0;
  const Point at = EventPoint(input->anchor);
  switch (input->event) {
    case WM_LBUTTONDOWN: tray_.NotifyMouseDown({MouseButton::Left, at.x, at.y, {}, false}); break;
    case WM_RBUTTONDOWN: tray_.NotifyMouseDown({MouseButton::Right, at.x, at.y, {}, false}); break;
    case WM_LBUTTONUP:
      // The release that ends a double click is not another click.
      if (!afterDoubleClick_) tray_.NotifyClicked();
      afterDoubleClick_ = false;
      break;
    case WM_LBUTTONDBLCLK:
      afterDoubleClick_ = true;
      tray_.NotifyMouseDown({MouseButton::Left, at.x, at.y, {}, true});
      tray_.NotifyDoubleClicked();
      break;
    case WM_CONTEXTMENU: tray_.NotifyContextMenu(at); break;
    case WM_RBUTTONUP:
      if (!version4_) tray_.NotifyContextMenu(at);
      break;
    case NIN_BALLOONSHOW: tray_.NotifyBalloonShown(); break;
    case NIN_BALLOONHIDE: tray_.NotifyBalloonHidden(); break;
    case NIN_BALLOONUSERCLICK: tray_.NotifyBalloonClicked(); break;
    case NIN_BALLOONTIMEOUT: tray_.NotifyBalloonTimedOut(); break;
    default: return false;
  }
  return true;
}

}  // namespace qlx::widgets::win32
