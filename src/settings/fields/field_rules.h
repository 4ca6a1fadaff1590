#pragma once
// What the network name and key fields accept, byte by byte in the system's ANSI code page, and the
// checks of the settings dialog built on it.
//
// A check walks the field from its start and removes the first character whose byte is outside the
// set (a character the code page cannot hold counts as outside): one per call, so text with several
// offending characters needs several key strokes or Applies to be cleaned. The caret stays where it
// was.
#include <string>
#include <string_view>

#include "text/code_page.h"

namespace qlx::settings {

enum class CharacterSet {
  // Printable ASCII without the blank, '#' and the apostrophe, plus 0xB9 (the numero sign in 1251).
  NetworkName,
  // Digits and Latin letters.
  Key,
};

bool ByteInSet(unsigned char byte, CharacterSet set);

struct FieldCheck {
  bool clean = true;   // every character was in the set; nothing changed
  std::string text;    // UTF-8, without the removed character
  int caret = 0;       // in characters, as the edit counts them
};

FieldCheck CheckFieldText(std::string_view utf8, int caret, CharacterSet set, text::CodePage ansi);

// The placeholders a field shows while it is empty; a field holding its placeholder counts as empty.
inline constexpr std::string_view kNamePlaceholder = "Name";
inline constexpr std::string_view kKeyPlaceholder = "Password";
// Shorter keys are refused (the system asks for 8 to 63 characters).
inline constexpr int kMinimumKeyLength = 8;

// The three fields as Apply validates them.
struct DialogFields {
  std::string name;
  std::string key;
  std::string confirmation;
};

// Which fields Apply marks, and the fields as the checks leave them. Validation tests the key fields
// against the name's set, not the key set, and removes at most one character from each field; it
// never hides a marker, only says which ones to show.
struct FieldValidation {
  DialogFields fields;
  bool markName = false;
  bool markKey = false;
  bool markConfirmation = false;
};

FieldValidation ValidateFields(const DialogFields& fields, text::CodePage ansi);

// Characters in the field as the edit counts them (code points).
int CharacterCount(std::string_view utf8);

}  // namespace qlx::settings
