/*
 * Binds one Control to a native window and keeps the two in step. A peer creates its window either
 * from a system control class, which it subclasses (CreateNative), or from one of the backend's
 * own classes (CreateOwn), and registers the handle with the backend so that messages and child
 * notifications can be routed by handle. The control's properties reach the window through Apply,
 * called for every aspect by ApplyAll and for one aspect by Update. Incoming messages are decoded
 * once; child commands, notifications and colour requests go to the child's peer, and the rest go
 * first to the peer's own OnEvent and then to HandleCommon, which turns mouse, key, focus, cursor,
 * erase and paint events into the control's notifications.
 */
#include "platform/win32/widgets/window_peer.h"

#include <commctrl.h>

#include <stdexcept>

#include "platform/win32/wide_text.h"
#include "platform/win32/scoped_handles.h"
#include "platform/win32/widgets/form_peer.h"
#include "platform/win32/widgets/win32_backend.h"
#include "widgets/containers.h"
#include "widgets/form.h"

namespace qlx::widgets::win32 {
namespace {

// Child windows need an identifier of their own; the layer routes by window handle, not by it.
UINT_PTR NextChildId() {
  // One counter for all peers, starting at 1000 and only growing; the identifiers only have to
  // differ.
  static UINT_PTR next = 1000;
  return next++;
}

}  // namespace

// Converts UTF-8 to wide text and makes every line break CRLF, the form multi-line edit controls
// display. Example: "a\nb\r\nc\rd" becomes "a\r\nb\r\nc\r\nd". The 8 extra reserved units cover a
// few added CRs; more just let the string grow.
std::wstring DisplayText(std::string_view utf8) {
  const std::wstring wide = platform::win32::Widen(utf8);
  std::wstring out;
  out.reserve(wide.size() + 8);
  for (std::size_t i = 0; i < wide.size(); ++i) {
    const wchar_t c = wide[i];
    if (c == L'\r') {
      out += L"\r\n";
      // Skipping the LF that follows a CR keeps an existing CRLF as one break instead of two.
      if (i + 1 < wide.size() && wide[i + 1] == L'\n') ++i;
    } else if (c == L'\n') {
      out += L"\r\n";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

WindowPeer::WindowPeer(Win32Backend& backend, Control& control) : backend_(backend), control_(control) {}

// The tool entry, the routing entry, the subclass and the user data are all removed before
// DestroyWindow, and window_ is cleared first, so messages sent during destruction find no peer to
// reach and HandleMessage returns at once.
WindowPeer::~WindowPeer() {
  if (!window_) return;
  if (FormPeer* form = OwnerFormPeer(); form && form != this) form->RemoveTool(window_);
  backend_.Unregister(window_);
  if (subclassed_) RemoveSubclass(window_);
  if (ownClass_) SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  HWND window = window_;
  window_ = nullptr;
  // IsWindow skips a handle the system has already destroyed.
  if (IsWindow(window)) DestroyWindow(window);
}

platform::Trace& WindowPeer::FailureTrace() const { return backend_.Trace(); }

std::string WindowPeer::FailedHandler(UINT message, WPARAM, LPARAM lParam) const {
  // A control's notifications reach its parent, which hands them to the control's own handlers.
  HWND child = nullptr;
  if (message == WM_COMMAND) child = reinterpret_cast<HWND>(lParam);
  if (message == WM_NOTIFY && lParam != 0) child = reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
  // Falls back to this peer when lParam names no registered window, so the report always names
  // some control.
  const WindowPeer* handler = child ? backend_.PeerOf(child) : nullptr;
  return platform::WhereHandlerFailed((handler ? handler : this)->control_.Name(), MessageText(message));
}

// Called when the native window is gone while the peer lives on; clearing the handle turns later
// Update and ApplyBounds calls into no-ops and keeps the destructor from destroying it again.
void WindowPeer::WindowDestroyed() {
  if (window_) backend_.Unregister(window_);
  window_ = nullptr;
}

WindowPeer* WindowPeer::ParentPeer() const {
  Control* parent = control_.Parent();
  return parent ? dynamic_cast<WindowPeer*>(parent->GetPeer()) : nullptr;
}

FormPeer* WindowPeer::OwnerFormPeer() const { return dynamic_cast<FormPeer*>(control_.OwnerForm().GetPeer()); }

void WindowPeer::CreateNative(const wchar_t* className, DWORD style, DWORD exStyle, const std::wstring& text) {
  WindowPeer* parent = ParentPeer();
  // A child is created inside its parent's container window, so parents must be realized before
  // their children.
  if (!parent || !parent->ContainerHandle()) throw std::logic_error("control realized before its parent: " + control_.Name());
  Applying applying(*this);
  const RECT rect = PlacementRect();
  window_ = CreateWindowExW(exStyle, className, text.c_str(), style | WS_CHILD | WS_CLIPSIBLINGS, rect.left, rect.top,
                            rect.right - rect.left, rect.bottom - rect.top, parent->ContainerHandle(),
                            reinterpret_cast<HMENU>(NextChildId()), backend_.Instance(), nullptr);
  if (!window_) throw std::runtime_error("cannot create the window of " + control_.Name());
  // Whether subclassing succeeded decides whether CallDefault goes through the subclass chain or
  // straight to DefWindowProcW.
  subclassed_ = SubclassWindow(window_, this);
  backend_.Register(window_, this);
}

void WindowPeer::CreateOwn(const wchar_t* className, DWORD style, DWORD exStyle, const std::wstring& text,
                           HWND owner) {
  Applying applying(*this);
  // The own-class flag turns on the click, erase and paint handling in HandleCommon and the
  // user-data reset in the destructor.
  ownClass_ = true;
  const RECT rect = PlacementRect();
  // A control without a parent, such as a form, stays a top-level window owned by `owner`; with a
  // parent it becomes a clipped child of the parent's container.
  HWND parent = owner;
  if (control_.Parent()) {
    WindowPeer* parentPeer = ParentPeer();
    if (!parentPeer || !parentPeer->ContainerHandle()) {
      throw std::logic_error("control realized before its parent: " + control_.Name());
    }
    parent = parentPeer->ContainerHandle();
    style |= WS_CHILD | WS_CLIPSIBLINGS;
  }
  HWND created = backend_.CreateOwnWindow(className, exStyle, text, style, rect, parent, this);
  if (!created) throw std::runtime_error("cannot create the window of " + control_.Name());
  window_ = created;
  // Only child windows get an identifier, set after creation because CreateOwnWindow takes none.
  if (parent) SetWindowLongPtrW(window_, GWLP_ID, static_cast<LONG_PTR>(NextChildId()));
  backend_.Register(window_, this);
}

// Font goes first so that the specific aspects and the tool entry are applied with it in place,
// and Visible last so the window shows only once it is fully set up.
void WindowPeer::ApplyAll() {
  Applying applying(*this);
  Apply(Aspect::Font, -1);
  Apply(Aspect::Enabled, -1);
  ApplySpecific();
  UpdateTool();
  Apply(Aspect::Visible, -1);
}

// False when there is no window yet, so nothing was applied; otherwise Apply's answer, which is
// false only when focus could not be taken.
bool WindowPeer::Update(Aspect aspect, int index) {
  if (!window_) return false;
  Applying applying(*this);
  return Apply(aspect, index);
}

// Children of a ScrollBox sit at their bounds moved up by the scroll offset: a top of 300 with
// ScrollTop 120 places the window at 180.
RECT WindowPeer::PlacementRect() const {
  Rect bounds = control_.Bounds();
  if (auto* scroll = dynamic_cast<const ScrollBox*>(control_.Parent())) bounds.top -= scroll->ScrollTop();
  return RECT{bounds.left, bounds.top, bounds.Right(), bounds.Bottom()};
}

void WindowPeer::ApplyBounds() {
  if (!window_) return;
  const RECT rect = PlacementRect();
  SetWindowPos(window_, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// The colour is inherited: the control's own if set, else its parent's background, recursively,
// else the system button face, so a panel's colour shows behind the controls inside it.
COLORREF WindowPeer::BackgroundColor() const {
  if (!control_.GetColor().IsDefault()) return backend_.Resolve(control_.GetColor(), SystemColor::ButtonFace);
  if (WindowPeer* parent = ParentPeer()) return parent->BackgroundColor();
  return GetSysColor(COLOR_BTNFACE);
}

COLORREF WindowPeer::TextColor() const { return backend_.Resolve(control_.GetFont().color, SystemColor::WindowText); }

// Answers a WM_CTLCOLOR request for this control; transparent mode lets the background show behind
// the text, and the brush belongs to the backend's cache, so the caller must not delete it.
HBRUSH WindowPeer::OnColor(HDC dc) {
  const COLORREF background = BackgroundColor();
  SetTextColor(dc, TextColor());
  SetBkColor(dc, background);
  SetBkMode(dc, TRANSPARENT);
  return backend_.BrushFor(background);
}

void WindowPeer::UpdateTool() {
  FormPeer* form = OwnerFormPeer();
  // A form is never its own tool, and without a window there is nothing to register; when ShowHint
  // is off an empty text is passed.
  if (!form || form == this || !window_) return;
  form->SetTool(window_, control_.ShowHint() ? control_.Hint() : std::string());
}

bool WindowPeer::Apply(Aspect aspect, int) {
  switch (aspect) {
    case Aspect::Bounds: {
      ApplyBounds();
      // A scroll box sizes its scroll bar from where its children are.
      if (dynamic_cast<const ScrollBox*>(control_.Parent())) {
        if (WindowPeer* parent = ParentPeer()) parent->Update(Aspect::ScrollPosition, -1);
      }
      return true;
    }
    case Aspect::Visible: {
      // A control without a parent is shown only if it is the form itself; SW_SHOWNA shows the
      // window without activating it, so realizing controls does not steal activation.
      const bool shown = control_.Visible() && (control_.Parent() != nullptr || &control_.OwnerForm() == &control_);
      ShowWindow(window_, shown ? SW_SHOWNA : SW_HIDE);
      if (dynamic_cast<const ScrollBox*>(control_.Parent())) {
        if (WindowPeer* parent = ParentPeer()) parent->Update(Aspect::ScrollPosition, -1);
      }
      return true;
    }
    case Aspect::Enabled: EnableWindow(window_, control_.Enabled()); return true;
    case Aspect::Font:
      SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(backend_.FontFor(control_.GetFont())), TRUE);
      return true;
    case Aspect::Color: InvalidateRect(window_, nullptr, TRUE); return true;
    case Aspect::Hint: UpdateTool(); return true;
    case Aspect::Cursor: return true;  // answered at WM_SETCURSOR
    case Aspect::ZOrder:
      SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      return true;
    // Reports whether focus actually arrived, since SetFocus can fail, for example on a disabled
    // window.
    case Aspect::Focus: ::SetFocus(window_); return GetFocus() == window_;
    case Aspect::Repaint:
      // RDW_UPDATENOW paints the window and all its children at once instead of waiting for the
      // next WM_PAINT.
      RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      return true;
    case Aspect::Style:
    case Aspect::Caption: InvalidateRect(window_, nullptr, TRUE); return true;
    default: return true;
  }
}

LRESULT WindowPeer::CallDefault(UINT message, WPARAM wParam, LPARAM lParam) {
  return subclassed_ ? CallSubclassDefault(window_, message, wParam, lParam)
                     : DefWindowProcW(window_, message, wParam, lParam);
}

// True means the message was handled and `result` holds the answer; false leaves it to the default
// handling.
bool WindowPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (!window_) return false;
  const auto event = DecodeMessage(message, wParam, lParam, backend_.Registered());
  if (!event) return false;

  // Notifications that belong to a child control go to its peer.
  if (const auto* command = std::get_if<ChildCommand>(&*event)) {
    WindowPeer* child = backend_.PeerOf(command->child);
    // While a child is changing its own window, its commands are swallowed without reaching
    // OnCommand, so changes made by the program are not reported as user actions.
    if (child && child != this && !child->IsApplying()) {
      result = 0;
      return child->OnCommand(command->code);
    }
    if (child && child != this) return true;
  }
  if (const auto* notify = std::get_if<ChildNotify>(&*event)) {
    WindowPeer* child = backend_.PeerOf(notify->header->hwndFrom);
    if (child && child != this) {
      result = 0;
      // Unlike commands, notifications arriving while the child applies go on to the default
      // handling.
      if (child->IsApplying()) return false;
      return child->OnNotify(*notify->header, result);
    }
  }
  if (const auto* color = std::get_if<ChildColor>(&*event)) {
    WindowPeer* child = backend_.PeerOf(color->child);
    if (child && child != this) {
      HBRUSH brush = child->OnColor(color->dc);
      // A child that gives no brush keeps the default colours.
      if (!brush) return false;
      result = reinterpret_cast<LRESULT>(brush);
      return true;
    }
  }

  // The peer's own OnEvent has the first say; HandleCommon runs only when it declines.
  if (OnEvent(*event, result)) return true;
  return HandleCommon(*event, result);
}

bool WindowPeer::HandleCommon(const WindowEvent& event, LRESULT& result) {
  if (const auto* mouse = std::get_if<MouseInput>(&event)) {
    switch (mouse->action) {
      case MouseAction::Down:
        // A click is reported only for a left release inside the client area after a left press
        // here: press on the window, drag out and release outside, and no click fires.
        if (ownClass_ && mouse->args.button == MouseButton::Left) leftPressed_ = true;
        control_.NotifyMouseDown(mouse->args);
        // Mouse events return false so the default handling still runs after the notification.
        return false;
      case MouseAction::Up: {
        const bool clicked = ownClass_ && mouse->args.button == MouseButton::Left && leftPressed_;
        leftPressed_ = false;
        control_.NotifyMouseUp(mouse->args);
        if (clicked) {
          RECT client;
          GetClientRect(window_, &client);
          const POINT at{mouse->args.x, mouse->args.y};
          if (PtInRect(&client, at)) control_.NotifyClicked();
        }
        return false;
      }
      case MouseAction::DoubleClick:
        control_.NotifyMouseDown(mouse->args);
        control_.NotifyDoubleClicked();
        return false;
      case MouseAction::Move:
        // On the first move after entering, a WM_MOUSELEAVE is requested and enter is reported;
        // the flag then holds until the leave arrives, so enter fires once per visit, or again on
        // the next move if the request failed.
        if (!trackingMouse_) {
          TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, window_, 0};
          trackingMouse_ = TrackMouseEvent(&track) != FALSE;
          control_.NotifyMouseEnter();
        }
        return false;
      case MouseAction::Leave:
        trackingMouse_ = false;
        control_.NotifyMouseLeave();
        return false;
    }
  }
  if (const auto* key = std::get_if<KeyInput>(&event)) {
    if (key->action == KeyAction::Character) {
      const char32_t original = key->character;
      // A lone surrogate half goes to the default handling without reaching NotifyKeyPress.
      if (original >= 0xD800 && original <= 0xDFFF) return false;  // half of a surrogate pair
      char32_t character = original;
      if (control_.NotifyKeyPress(character)) {
        result = 0;
        return true;
      }
      // The handler may replace the character; the replacement, not the typed one, is then passed
      // to the default procedure.
      if (character != original) {
        result = CallDefault(WM_CHAR, static_cast<WPARAM>(character), 0);
        return true;
      }
      return false;
    }
    KeyArgs args{key->key, key->shift};
    const bool swallowed = key->action == KeyAction::Down ? control_.NotifyKeyDown(args) : control_.NotifyKeyUp(args);
    if (swallowed) {
      result = 0;
      return true;
    }
    return false;
  }
  if (const auto* focus = std::get_if<FocusInput>(&event)) {
    if (focus->gained) control_.NotifyFocusGained();
    return false;
  }
  if (const auto* cursor = std::get_if<CursorQuery>(&event)) {
    // Only the cursor over this window's own client area is answered; borders and other windows
    // keep the default cursor.
    if (cursor->target != window_ || cursor->hitTest != HTCLIENT) return false;
    if (backend_.Busy()) {
      ::SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    } else if (control_.GetCursor() == Cursor::HandPoint) {
      ::SetCursor(LoadCursorW(nullptr, IDC_HAND));
    } else {
      return false;
    }
    // TRUE tells the system the cursor has been set.
    result = TRUE;
    return true;
  }
  if (ownClass_) {
    if (const auto* erase = std::get_if<EraseRequest>(&event)) {
      RECT client;
      GetClientRect(window_, &client);
      FillRect(erase->dc, &client, backend_.BrushFor(BackgroundColor()));
      // A non-zero answer to WM_ERASEBKGND says the background has been erased.
      result = 1;
      return true;
    }
    if (std::holds_alternative<PaintRequest>(event)) {
      const platform::win32::PaintScope paint(window_);
      RECT client;
      GetClientRect(window_, &client);
      Paint(paint.dc(), client);
      result = 0;
      return true;
    }
    // Losing the capture in the middle of a press cancels the pending click; the event still goes
    // on to the default handling.
    if (std::holds_alternative<CaptureLost>(event)) leftPressed_ = false;
  }
  return false;
}

}  // namespace qlx::widgets::win32
