#pragma once
// A mouse click at a point of a window: either as the messages the window would receive, posted to
// the innermost visible child under the point, or as real input events through the system.
#include <windows.h>

#include <string_view>
#include <vector>

namespace qlx::uidriver {

enum class MouseButton { kLeft, kRight, kMiddle };

// Throws UsageError for a name other than left, right or middle.
MouseButton ParseButton(std::string_view name);

struct MouseMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// Move, press, release; a double click adds the double-click message (or a second press when the
// window's class does not ask for double clicks) and a second release, in the order the system uses.
std::vector<MouseMessage> ClickMessages(MouseButton button, bool twice, POINT client, bool classTakesDoubleClicks);

// The innermost visible, enabled child of `window` under `screen`, or `window` itself.
HWND WindowUnder(HWND window, POINT screen);

// Moves the pointer to `screen` and presses the button through SendInput.
void ClickWithInput(MouseButton button, bool twice, POINT screen);

}  // namespace qlx::uidriver
