/*
 * Turns the key names that scripts write into virtual-key codes. From a parsed chord it builds
 * either window messages or SendInput events. ParseChord splits the text at '+', resolves each
 * part through KeyNamed and requires every part before the last to be a modifier. ChordMessages
 * and ChordInputs both press the modifiers in written order, then the key, and release them in
 * reverse. ChordMessages also builds each lParam as the keyboard does and chooses the system
 * messages while Alt is held without Ctrl.
 */
#include "key_chord.h"

#include <string>

#include "driver_error.h"

namespace qlx::uidriver {
namespace {

struct NamedKey {
  std::string_view name;
  WORD key;
};

// Lookup uses the lowercased name, so "Enter" and "ENTER" both match "enter". Several spellings
// share one code.
constexpr NamedKey kNamedKeys[] = {
    {"enter", VK_RETURN}, {"return", VK_RETURN}, {"esc", VK_ESCAPE},     {"escape", VK_ESCAPE},
    {"tab", VK_TAB},      {"space", VK_SPACE},   {"backspace", VK_BACK}, {"delete", VK_DELETE},
    {"del", VK_DELETE},   {"insert", VK_INSERT}, {"ins", VK_INSERT},     {"home", VK_HOME},
    {"end", VK_END},      {"pageup", VK_PRIOR},  {"pgup", VK_PRIOR},     {"pagedown", VK_NEXT},
    {"pgdn", VK_NEXT},    {"left", VK_LEFT},     {"right", VK_RIGHT},    {"up", VK_UP},
    {"down", VK_DOWN},    {"alt", VK_MENU},      {"ctrl", VK_CONTROL},   {"control", VK_CONTROL},
    {"shift", VK_SHIFT},  {"win", VK_LWIN},      {"apps", VK_APPS},      {"menu", VK_APPS},
};

// Only ASCII capitals are changed; every other byte, including UTF-8, passes through unchanged.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Returns 0 for any name it cannot resolve, and ParseChord treats 0 as unknown. Names are tried in
// order: table, single character, function key, then "vk:" code.
WORD KeyNamed(std::string_view text) {
  std::string name = Lower(text);
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  // A letter or digit's virtual-key code is its uppercase ASCII code: "q" gives 'Q' and "7" gives
  // '7'. Because this check comes first, a lone "f" is the F letter key, not a function key.
  if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9'))) {
    return static_cast<WORD>(name[0] >= 'a' ? name[0] - 'a' + 'A' : name[0]);
  }
  // Function keys run from "f1" to "f24". For example, "f12" gives VK_F1 + 11, while "f0", "f25"
  // and "fx" give 0.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
    int number = 0;
    for (size_t i = 1; i < name.size(); ++i) {
      if (name[i] < '0' || name[i] > '9') return 0;
      number = number * 10 + (name[i] - '0');
    }
    if (number >= 1 && number <= 24) return static_cast<WORD>(VK_F1 + number - 1);
    return 0;
  }
  // The "vk:" form takes up to four decimal or 0x-hex digits. The name is already lowercased, so
  // "vk:0x5B" becomes "0x5b" and gives 91. Only values 1 to 254 are accepted.
  if (name.rfind("vk:", 0) == 0) {
    std::string_view digits = std::string_view(name).substr(3);
    int value = 0;
    int base = 10;
    if (digits.rfind("0x", 0) == 0) {
      base = 16;
      digits.remove_prefix(2);
    }
    if (digits.empty() || digits.size() > 4) return 0;
    for (char c : digits) {
      int digit = (c >= '0' && c <= '9') ? c - '0' : (base == 16 && c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
      if (digit < 0) return 0;
      value = value * base + digit;
    }
    return value >= 1 && value <= 254 ? static_cast<WORD>(value) : 0;
  }
  return 0;
}

// These four are the only keys that may come before a '+'. Win here means VK_LWIN.
bool IsModifier(WORD key) { return key == VK_CONTROL || key == VK_MENU || key == VK_SHIFT || key == VK_LWIN; }

// Keys of the extended block: their messages carry the extended-key bit, as the keyboard reports them.
bool IsExtended(WORD key) {
  switch (key) {
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_LWIN:
    case VK_APPS:
      return true;
    default:
      return false;
  }
}

// The bits follow keyboard messages: repeat count 1 in the low word, scan code in bits 16-23,
// extended key in bit 24 and Alt in bit 29. A release also sets bits 30 and 31 (previous state
// down, transition).
LPARAM KeyData(WORD key, bool release, bool altHeld) {
  auto data = static_cast<std::uint32_t>(1);  // repeat count
  data |= (MapVirtualKeyW(key, MAPVK_VK_TO_VSC) & 0xFF) << 16;
  if (IsExtended(key)) data |= 1u << 24;
  if (altHeld) data |= 1u << 29;
  if (release) data |= (1u << 30) | (1u << 31);
  return static_cast<LPARAM>(data);
}

}  // namespace

KeyChord ParseChord(std::string_view text) {
  KeyChord chord;
  std::vector<WORD> keys;
  size_t start = 0;
  while (true) {
    size_t plus = text.find('+', start);
    // An empty part, as in "Ctrl+" or "a++", resolves to 0 and throws.
    std::string_view part = text.substr(start, plus == std::string_view::npos ? std::string_view::npos : plus - start);
    WORD key = KeyNamed(part);
    if (key == 0) throw UsageError("unknown key \"" + std::string(part) + "\" in \"" + std::string(text) + "\"");
    keys.push_back(key);
    if (plus == std::string_view::npos) break;
    start = plus + 1;
  }
  // The loop always pushes at least one key, so back() has an element.
  chord.key = keys.back();
  keys.pop_back();
  for (WORD modifier : keys) {
    if (!IsModifier(modifier)) {
      throw UsageError("only Ctrl, Alt, Shift and Win may come before \"+\" in \"" + std::string(text) + "\"");
    }
    chord.modifiers.push_back(modifier);
  }
  return chord;
}

std::vector<KeyMessage> ChordMessages(const KeyChord& chord) {
  std::vector<WORD> order = chord.modifiers;
  order.push_back(chord.key);
  std::vector<KeyMessage> messages;
  bool altDown = false;
  bool ctrlDown = false;
  for (WORD key : order) {
    if (key == VK_MENU) altDown = true;
    // Alt with Ctrl is AltGr to the system: plain key messages, as a real keyboard gives.
    bool system = altDown && !ctrlDown;
    // altDown is set before the choice and ctrlDown after it. For "Alt+Ctrl+X", Alt and Ctrl are
    // pressed as WM_SYSKEYDOWN, and X as plain WM_KEYDOWN.
    if (key == VK_CONTROL) ctrlDown = true;
    messages.push_back({static_cast<UINT>(system ? WM_SYSKEYDOWN : WM_KEYDOWN), key, KeyData(key, false, altDown)});
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    WORD key = *it;
    // Releases mirror the presses: Ctrl is cleared before the choice and Alt after it, so Alt's
    // own release is still WM_SYSKEYUP with the Alt bit set.
    if (key == VK_CONTROL) ctrlDown = false;
    bool system = altDown && !ctrlDown;
    messages.push_back({static_cast<UINT>(system ? WM_SYSKEYUP : WM_KEYUP), key, KeyData(key, true, altDown)});
    if (key == VK_MENU) altDown = false;
  }
  return messages;
}

// Same press and release order as ChordMessages, but with no Alt handling. Only the key, its scan
// code, the release flag and the extended flag are filled in.
std::vector<INPUT> ChordInputs(const KeyChord& chord) {
  std::vector<WORD> order = chord.modifiers;
  order.push_back(chord.key);
  std::vector<INPUT> inputs;
  auto add = [&](WORD key, bool release) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (release ? KEYEVENTF_KEYUP : 0) | (IsExtended(key) ? KEYEVENTF_EXTENDEDKEY : 0);
    inputs.push_back(input);
  };
  for (WORD key : order) add(key, false);
  for (auto it = order.rbegin(); it != order.rend(); ++it) add(*it, true);
  return inputs;
}

}  // namespace qlx::uidriver
