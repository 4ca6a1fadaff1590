#pragma once
// Keyboard and mouse arguments of events. Key codes are Windows' virtual-key numbers, which the windows
// compare against (Alt is 18, Enter 13).

namespace qlx::widgets {

namespace keys {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Delete = 46;
}  // namespace keys

struct ShiftState {
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool operator==(const ShiftState&) const = default;
};

// A handler may set `key` to 0 to swallow the key: later handlers and the control itself do not see it.
struct KeyArgs {
  int key = 0;
  ShiftState shift;
};

enum class MouseButton { Left, Right, Middle };

// Position in the control's client area, or on the screen for the tray icon.
struct MouseArgs {
  MouseButton button = MouseButton::Left;
  int x = 0;
  int y = 0;
  ShiftState shift;
  bool doubleClick = false;
};

// The key code a typed character's key carries (letters and digits as on the keyboard, 0 when the
// character has no key of its own).
int KeyCodeOfCharacter(char32_t character);

}  // namespace qlx::widgets
