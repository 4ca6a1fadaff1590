/*
 * Turns raw window messages into the typed WindowEvent variant that peers consume. DecodeMessage
 * first compares against the two registered message numbers, then switches on standard and WM_APP
 * messages, using the helpers here to unpack coordinates and key codes and to attach the current
 * Shift, Ctrl and Alt state. RegisterWindowMessages must have filled the RegisteredMessages passed
 * in, or those two events are never produced. Any message it does not list gives nullopt, which
 * leaves it to the default handling.
 */
#include "platform/win32/widgets/window_messages.h"

#include <windowsx.h>

namespace qlx::widgets::win32 {
namespace {

// Each modifier is read with GetKeyState, which reflects the keyboard as of the message being
// processed rather than the live keyboard; the high bit 0x8000 means the key is down.
ShiftState CurrentShift() {
  ShiftState shift;
  shift.shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  shift.control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  shift.alt = (GetKeyState(VK_MENU) & 0x8000) != 0;
  return shift;
}

// GET_X_LPARAM and GET_Y_LPARAM sign-extend, so a point left of or above the client area, as seen
// while the mouse is captured, comes out negative instead of near 65535.
MouseInput Mouse(MouseAction action, MouseButton button, LPARAM lParam) {
  MouseArgs args;
  args.button = button;
  args.x = GET_X_LPARAM(lParam);
  args.y = GET_Y_LPARAM(lParam);
  args.shift = CurrentShift();
  args.doubleClick = action == MouseAction::DoubleClick;
  return {action, args};
}

// For WM_CHAR, wParam holds one UTF-16 code unit, so only its low 16 bits are kept; for key
// messages it is the virtual-key code.
KeyInput Key(KeyAction action, WPARAM wParam) {
  KeyInput input;
  input.action = action;
  input.shift = CurrentShift();
  if (action == KeyAction::Character) {
    input.character = static_cast<char32_t>(wParam & 0xFFFF);
  } else {
    input.key = static_cast<int>(wParam);
  }
  return input;
}

}  // namespace

RegisteredMessages RegisterWindowMessages() {
  return {RegisterWindowMessageW(L"TaskbarCreated"), RegisterWindowMessageW(kExitRequestMessageName)};
}

std::optional<WindowEvent> DecodeMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                         const RegisteredMessages& registered) {
  // The registered numbers are known only at run time, so they cannot be case labels and are
  // tested before the switch; a 0 from failed registration is skipped so it never matches.
  if (registered.taskbarCreated != 0 && message == registered.taskbarCreated) return TaskbarRecreated{};
  if (registered.exitRequest != 0 && message == registered.exitRequest) return ExitRequest{};
  switch (message) {
    case WM_COMMAND:
      if (lParam == 0) return std::nullopt;  // menus and accelerators
      // The notification code is in the high word of wParam; the sending child's handle is in
      // lParam.
      return ChildCommand{reinterpret_cast<HWND>(lParam), HIWORD(wParam)};
    case WM_NOTIFY: return ChildNotify{reinterpret_cast<NMHDR*>(lParam)};
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
      return ChildColor{reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)};
    case WM_LBUTTONDOWN: return Mouse(MouseAction::Down, MouseButton::Left, lParam);
    case WM_RBUTTONDOWN: return Mouse(MouseAction::Down, MouseButton::Right, lParam);
    case WM_MBUTTONDOWN: return Mouse(MouseAction::Down, MouseButton::Middle, lParam);
    case WM_LBUTTONUP: return Mouse(MouseAction::Up, MouseButton::Left, lParam);
    case WM_RBUTTONUP: return Mouse(MouseAction::Up, MouseButton::Right, lParam);
    case WM_LBUTTONDBLCLK: return Mouse(MouseAction::DoubleClick, MouseButton::Left, lParam);
    // A move or a leave has no button; Left only fills the field.
    case WM_MOUSEMOVE: return Mouse(MouseAction::Move, MouseButton::Left, lParam);
    case WM_MOUSELEAVE: return Mouse(MouseAction::Leave, MouseButton::Left, 0);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return Key(KeyAction::Down, wParam);
    case WM_KEYUP:
    case WM_SYSKEYUP: return Key(KeyAction::Up, wParam);
    case WM_CHAR: return Key(KeyAction::Character, wParam);
    case WM_SETFOCUS: return FocusInput{true};
    case WM_KILLFOCUS: return FocusInput{false};
    case WM_SETCURSOR: return CursorQuery{reinterpret_cast<HWND>(wParam), static_cast<short>(LOWORD(lParam))};
    case WM_PAINT: return PaintRequest{};
    case WM_ERASEBKGND: return EraseRequest{reinterpret_cast<HDC>(wParam)};
    case WM_CLOSE: return CloseRequest{};
    // The system uses the low four bits of the command internally, so they are masked off before
    // comparing with SC_ values.
    case WM_SYSCOMMAND: return SystemCommand{static_cast<UINT>(wParam & 0xFFF0)};
    case WM_ACTIVATE: return ActivationInput{LOWORD(wParam) != WA_INACTIVE};
    // The low and high words of lParam are the new client width and height.
    case WM_SIZE: return SizeInput{static_cast<UINT>(wParam), {LOWORD(lParam), HIWORD(lParam)}};
    case WM_WINDOWPOSCHANGED:
    case kPlacementChangedMessage: return PositionChanged{};
    case WM_MOUSEWHEEL: return WheelInput{GET_WHEEL_DELTA_WPARAM(wParam)};
    case WM_VSCROLL: return VerticalScroll{LOWORD(wParam)};
    case WM_TIMER: return TimerTick{static_cast<UINT_PTR>(wParam)};
    case WM_CONTEXTMENU: {
      // An lParam of -1 means the menu was asked for from the keyboard; the point then decodes as
      // (-1, -1) and names no real position.
      const bool keyboard = lParam == -1;
      return ContextMenuRequest{reinterpret_cast<HWND>(wParam), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, keyboard};
    }
    case WM_CAPTURECHANGED: return CaptureLost{};
    case kTrayCallbackMessage:
      // Version 4: the event in the low word of lParam, the anchor point in wParam.
      return TrayInput{LOWORD(lParam), {GET_X_LPARAM(wParam), GET_Y_LPARAM(wParam)}};
    default: return std::nullopt;
  }
}

}  // namespace qlx::widgets::win32
