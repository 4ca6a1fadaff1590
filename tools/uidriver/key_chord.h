#pragma once
// Key names as scripts write them ("Enter", "Alt+F4", "Ctrl+Shift+Tab", "vk:0x5B") and the messages
// or input events a real key press produces for them.
#include <windows.h>

#include <string_view>
#include <vector>

namespace qlx::uidriver {

struct KeyChord {
  std::vector<WORD> modifiers;  // VK_CONTROL, VK_MENU, VK_SHIFT, VK_LWIN, pressed in this order
  WORD key = 0;
};

// Throws UsageError for an unknown name.
KeyChord ParseChord(std::string_view text);

struct KeyMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// What the keyboard would post for the chord: presses, then releases in reverse order. While Alt is
// held the messages are the WM_SYS... ones with the context bit set, as the system sends them.
std::vector<KeyMessage> ChordMessages(const KeyChord& chord);
std::vector<INPUT> ChordInputs(const KeyChord& chord);

}  // namespace qlx::uidriver
