/*
 * Builds mouse clicks in two ways. ClickMessages lists client-coordinate messages for a caller to
 * deliver, typically to the window that WindowUnder finds. ClickWithInput instead synthesises
 * system input at a screen point. ParseButton maps the option text to a button, and MessagesOf
 * picks that button's message set.
 */
#include "mouse_click.h"

#include <string>

#include "driver_error.h"

namespace qlx::uidriver {

MouseButton ParseButton(std::string_view name) {
  if (name == "left") return MouseButton::kLeft;
  if (name == "right") return MouseButton::kRight;
  if (name == "middle") return MouseButton::kMiddle;
  throw UsageError("--button is left, right or middle, not \"" + std::string(name) + "\"");
}

namespace {

struct ButtonMessages {
  UINT down;
  UINT up;
  UINT doubled;
  WPARAM held;
};

ButtonMessages MessagesOf(MouseButton button) {
  switch (button) {
    case MouseButton::kRight:
      return {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, MK_RBUTTON};
    case MouseButton::kMiddle:
      return {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, MK_MBUTTON};
    // Left is both the default and the kLeft case.
    default:
      return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, MK_LBUTTON};
  }
}

}  // namespace

std::vector<MouseMessage> ClickMessages(MouseButton button, bool twice, POINT client, bool classTakesDoubleClicks) {
  ButtonMessages b = MessagesOf(button);
  LPARAM at = MAKELPARAM(client.x, client.y);
  // Only the press carries the held-button flag; the move and release carry 0 because no button is
  // down then.
  std::vector<MouseMessage> messages{{WM_MOUSEMOVE, 0, at}, {b.down, b.held, at}, {b.up, 0, at}};
  if (twice) {
    // A left double click to a class with double clicks gives move, down, up, double-click, up.
    messages.push_back({classTakesDoubleClicks ? b.doubled : b.down, b.held, at});
    messages.push_back({b.up, 0, at});
  }
  return messages;
}

HWND WindowUnder(HWND window, POINT screen) {
  HWND current = window;
  while (true) {
    POINT inside = screen;
    ScreenToClient(current, &inside);
    // Descends one level per pass, skipping invisible, disabled and transparent children. It stops
    // when no child is found or the point falls on the current window itself.
    HWND child = ChildWindowFromPointEx(current, inside, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED | CWP_SKIPTRANSPARENT);
    if (!child || child == current) return current;
    current = child;
  }
}

void ClickWithInput(MouseButton button, bool twice, POINT screen) {
  DWORD down = MOUSEEVENTF_LEFTDOWN;
  DWORD up = MOUSEEVENTF_LEFTUP;
  if (button == MouseButton::kRight) {
    down = MOUSEEVENTF_RIGHTDOWN;
    up = MOUSEEVENTF_RIGHTUP;
  } else if (button == MouseButton::kMiddle) {
    down = MOUSEEVENTF_MIDDLEDOWN;
    up = MOUSEEVENTF_MIDDLEUP;
  }
  // Absolute positions are in 0..65535 over the whole virtual screen.
  int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  if (width < 2 || height < 2) throw Failure("the screen has no size");
  std::vector<INPUT> inputs;
  INPUT move{};
  move.type = INPUT_MOUSE;
  // Maps pixels to 0..65535 with rounding. On a 1920-wide screen at left 0, x 1919 gives
  // (1919*65535 + 959) / 1919 = 65535, and x 0 gives 0.
  move.mi.dx = static_cast<LONG>(((screen.x - left) * 65535LL + (width - 1) / 2) / (width - 1));
  move.mi.dy = static_cast<LONG>(((screen.y - top) * 65535LL + (height - 1) / 2) / (height - 1));
  move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
  inputs.push_back(move);
  // A double click is two press and release pairs; the system decides whether they count as a
  // double click.
  for (int i = 0; i < (twice ? 2 : 1); ++i) {
    INPUT press{};
    press.type = INPUT_MOUSE;
    press.mi.dwFlags = down;
    inputs.push_back(press);
    press.mi.dwFlags = up;
    inputs.push_back(press);
  }
  UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  // SendInput returns how many events it inserted, so anything short of all of them fails.
  if (sent != inputs.size()) throw Failure("the system refused the input events");
}

}  // namespace qlx::uidriver
