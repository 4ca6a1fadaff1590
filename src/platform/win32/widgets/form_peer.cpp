/*
 * Turns a Form model into a top-level window and keeps the two in step in both directions. Apply
 * pushes model changes into styles, placement, visibility, z-order and the taskbar button. OnEvent
 * and ReportPlacement send moves, resizes, activation, close and minimize requests back to the
 * model. The model holds the client size, and PlacementRect adds the frame for the current styles
 * to get the window rectangle. IsApplying stops size and placement reports while the peer is
 * changing the window itself. A tooltip window, created on first use, holds the controls' hints,
 * and tools_ records which controls it already knows.
 */
#include "platform/win32/widgets/form_peer.h"

#include <commctrl.h>

#include "platform/win32/wide_text.h"
#include "platform/win32/widgets/win32_backend.h"

namespace qlx::widgets::win32 {

namespace {

// Every form but the main one is owned by the main form's window: an owned window gets no taskbar
// button of its own, so the program shows one at most. It still shows while its owner is hidden in
// the tray.
HWND OwnerWindowOf(const Form& form, const Win32Backend& backend) {
  const Form* main = backend.MainForm();
  // There is no owner when no main form exists or this form is the main form; a main form that has
  // no FormPeer yet also yields null.
  if (!main || main == &form) return nullptr;
  const auto* peer = dynamic_cast<const FormPeer*>(main->GetPeer());
  return peer ? peer->Handle() : nullptr;
}

}  // namespace

FormPeer::FormPeer(Win32Backend& backend, Form& form) : WindowPeer(backend, form), form_(form) {
  const FormStyles styles = StylesOf(form);
  // The owner is fixed when the window is created, so a form created before the main form's window
  // exists stays unowned.
  CreateOwn(Win32Backend::FormClass(), styles.style | WS_CLIPCHILDREN, styles.exStyle,
            platform::win32::Widen(form.Caption()), OwnerWindowOf(form, backend));
  ApplyAll();
}

// Destroys the tooltip window while the form window that owns it still exists.
FormPeer::~FormPeer() { tooltip_.Reset(); }

COLORREF FormPeer::BackgroundColor() const { return Backend().Resolve(form_.GetColor(), SystemColor::ButtonFace); }

RECT FormPeer::PlacementRect() const {
  // The model keeps the client size; the frame comes from the window's own styles.
  const FormStyles styles = StylesOf(form_);
  RECT rect{0, 0, form_.ClientWidth(), form_.ClientHeight()};
  // AdjustWindowRectEx grows the client rectangle by the frame, with no menu bar counted. If the
  // frame adds 8 on each side and 31 on top, a 300 by 200 client becomes a 316 by 239 window.
  AdjustWindowRectEx(&rect, styles.style, FALSE, styles.exStyle);
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  return RECT{form_.Left(), form_.Top(), form_.Left() + width, form_.Top() + height};
}

void FormPeer::ApplySpecific() {
  // A form's window shows only when the program shows the form.
  if (form_.Topmost()) Apply(Aspect::Topmost, -1);
}

void FormPeer::ApplyStyles() {
  const FormStyles styles = StylesOf(form_);
  // Only the visible, disabled and minimized bits survive the restyle; every other style bit comes
  // from the model.
  const LONG_PTR keep = GetWindowLongPtrW(Handle(), GWL_STYLE) & (WS_VISIBLE | WS_DISABLED | WS_MINIMIZE);
  SetWindowLongPtrW(Handle(), GWL_STYLE, static_cast<LONG_PTR>(styles.style | WS_CLIPCHILDREN) | keep);
  SetWindowLongPtrW(Handle(), GWL_EXSTYLE, static_cast<LONG_PTR>(styles.exStyle));
  const RECT rect = PlacementRect();
  // The window is moved and resized in the same call because the frame size changes with the
  // styles, while the client size stays the model's.
  SetWindowPos(Handle(), nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void FormPeer::ApplyTaskbarButton() {
  const LONG_PTR ex = GetWindowLongPtrW(Handle(), GWL_EXSTYLE);
  // WS_EX_APPWINDOW gives even an owned window a taskbar button; the extended style is written
  // only when it actually changes.
  const LONG_PTR wanted = form_.ShowInTaskbar() ? (ex | WS_EX_APPWINDOW) : (ex & ~static_cast<LONG_PTR>(WS_EX_APPWINDOW));
  if (wanted != ex) SetWindowLongPtrW(Handle(), GWL_EXSTYLE, wanted);
  if (!IsWindowVisible(Handle())) return;
  // A shown window keeps or loses its button through the shell's taskbar list.
  if (ITaskbarList3* taskbar = Backend().TaskbarList()) {
    if (form_.ShowInTaskbar()) {
      taskbar->AddTab(Handle());
    } else {
      taskbar->DeleteTab(Handle());
    }
  }
}

void FormPeer::ApplyVisibility() {
  if (form_.Visible()) {
    int command = SW_SHOW;
    if (form_.GetWindowState() == WindowState::Minimized) {
      // The window is shown minimized without being activated, so the focus stays where it was.
      command = SW_SHOWMINNOACTIVE;
    } else if (IsIconic(Handle())) {
      // The system minimized the window before it went to the tray; it comes back whole.
      command = SW_RESTORE;
    }
    ShowWindow(Handle(), command);
    // A form that wants no button has it removed again after each show, in case showing the window
    // gave it one.
    if (!form_.ShowInTaskbar()) ApplyTaskbarButton();
  } else {
    ShowWindow(Handle(), SW_HIDE);
  }
}

bool FormPeer::Apply(Aspect aspect, int index) {
  switch (aspect) {
    case Aspect::Bounds:
    case Aspect::ClientSize: ApplyBounds(); return true;
    case Aspect::Visible: ApplyVisibility(); return true;
    case Aspect::Caption: SetWindowTextW(Handle(), platform::win32::Widen(form_.Caption()).c_str()); return true;
    case Aspect::Border: ApplyStyles(); return true;
    case Aspect::TaskbarButton: ApplyTaskbarButton(); return true;
    case Aspect::WindowState:
      // A hidden form only keeps its state in the model; ApplyVisibility then shows it minimized
      // or restored when it appears.
      if (form_.Visible()) ShowWindow(Handle(), form_.GetWindowState() == WindowState::Minimized ? SW_MINIMIZE : SW_RESTORE);
      return true;
    case Aspect::Foreground:
      // A minimized window is restored first. The result of SetForegroundWindow is returned,
      // because the system may refuse to change the foreground window.
      if (IsIconic(Handle())) ShowWindow(Handle(), SW_RESTORE);
      BringWindowToTop(Handle());
      return SetForegroundWindow(Handle()) != FALSE;
    case Aspect::Focus: ::SetFocus(Handle()); return true;
    case Aspect::Topmost:
      return SetWindowPos(Handle(), form_.Topmost() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                          SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE) != FALSE;
    default: return WindowPeer::Apply(aspect, index);
  }
}

void FormPeer::ReportPlacement() {
  // Nothing is reported while the peer applies the model's own placement, or while the window is
  // minimized, since the rectangle then belongs to the icon and not to the form.
  if (IsApplying() || IsIconic(Handle())) return;
  RECT window;
  GetWindowRect(Handle(), &window);
  RECT client;
  GetClientRect(Handle(), &client);
  form_.NotifyBoundsChanged({window.left, window.top, window.right - window.left, window.bottom - window.top});
  // The client rectangle always starts at 0,0, so its right and bottom are the width and height.
  form_.NotifyClientSizeChanged({client.right, client.bottom});
}

bool FormPeer::OnEvent(const WindowEvent& event, LRESULT& result) {
  if (std::holds_alternative<CloseRequest>(event)) {
    // The model decides what closing means; returning true marks the request as handled.
    form_.CloseBox();
    result = 0;
    return true;
  }
  if (std::holds_alternative<ExitRequest>(event)) {
    form_.NotifyExitRequested();
    result = 0;
    return true;
  }
  if (const auto* command = std::get_if<SystemCommand>(&event)) {
    if (command->command == SC_MINIMIZE) {
      // Minimizing goes through the model, and the system command is marked handled so the default
      // minimize does not run as well.
      form_.Minimize();
      result = 0;
      return true;
    }
    return false;
  }
  if (const auto* size = std::get_if<SizeInput>(&event)) {
    // The model is told first and false lets default handling continue. A minimized window's
    // client size is not reported.
    form_.NotifyMinimized(size->kind == SIZE_MINIMIZED);
    if (size->kind != SIZE_MINIMIZED && !IsApplying()) form_.NotifyClientSizeChanged(size->client);
    return false;
  }
  if (std::holds_alternative<PositionChanged>(event)) {
    ReportPlacement();
    return false;
  }
  if (const auto* activation = std::get_if<ActivationInput>(&event)) {
    form_.NotifyActivated(activation->active);
    if (activation->active) {
      // Give the focus back to the control that had it, as a dialog does.
      if (Control* focused = form_.ActiveControl()) {
        // Only a control with an existing, visible window takes the focus back; otherwise the
        // default activation handling runs.
        if (auto* peer = dynamic_cast<WindowPeer*>(focused->GetPeer()); peer && peer->Handle() &&
                                                                       IsWindowVisible(peer->Handle())) {
          ::SetFocus(peer->Handle());
          result = 0;
          return true;
        }
      }
    }
    return false;
  }
  if (const auto* wheel = std::get_if<WheelInput>(&event)) {
    form_.NotifyMouseWheel(wheel->delta);
    result = 0;
    return true;
  }
  if (const auto* focus = std::get_if<FocusInput>(&event)) {
    // When the form window itself gains the focus, no child control has it, which the model gets
    // as a null control.
    if (focus->gained) form_.NotifyFocusChanged(nullptr);
    return false;
  }
  return false;
}

void FormPeer::SetTool(HWND tool, const std::string& text) {
  if (text.empty()) {
    RemoveTool(tool);
    return;
  }
  if (!tooltip_) {
    // The tooltip window is created on the first non-empty hint and is owned by the form window;
    // if creation fails, the hint is dropped.
    tooltip_.Reset(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr,
                                   Backend().Instance(), nullptr));
    if (!tooltip_) return;
    // A width makes the tooltip honour line breaks.
    SendMessageW(tooltip_.get(), TTM_SETMAXTIPWIDTH, 0, 400);
  }
  std::wstring wide = DisplayText(text);
  TTTOOLINFOW info{};
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  // TTF_IDISHWND makes uId the control's window handle, and TTF_SUBCLASS lets the tooltip see that
  // window's mouse messages without relaying them.
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = Handle();
  info.uId = reinterpret_cast<UINT_PTR>(tool);
  info.lpszText = wide.data();
  // A control already registered only gets new text. A failed add is not recorded, so the next
  // SetTool tries the add again.
  if (tools_.count(tool)) {
    SendMessageW(tooltip_.get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
  } else if (SendMessageW(tooltip_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info))) {
    tools_.insert(tool);
  }
}

void FormPeer::RemoveTool(HWND tool) {
  // Nothing happens when no tooltip exists or the control was never added; the erase also forgets
  // the control in tools_.
  if (!tooltip_ || !tools_.erase(tool)) return;
  TTTOOLINFOW info{};
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  info.hwnd = Handle();
  info.uId = reinterpret_cast<UINT_PTR>(tool);
  SendMessageW(tooltip_.get(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

}  // namespace qlx::widgets::win32
