/*
 * Tests field text one character at a time. Each UTF-8 code point is encoded alone into the ANSI
 * code page and must give a single byte inside the chosen set. CheckFieldText drops the first
 * character that fails and keeps the caret within the shorter text. ValidateFields runs that check
 * on the dialog's three fields and works out which markers Apply shows.
 */
#include "settings/fields/field_rules.h"

#include <optional>

namespace qlx::settings {

bool ByteInSet(unsigned char byte, CharacterSet set) {
  switch (set) {
    case CharacterSet::NetworkName:
      return byte == 0x21 || byte == 0x22 || (byte >= 0x24 && byte <= 0x26) || (byte >= 0x28 && byte <= 0x7E) ||
             byte == 0xB9;
    case CharacterSet::Key:
      return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
  }
  // Reached only for a value outside the enum's two members.
  return false;
}

namespace {

// The character's single byte in the code page, or nothing when the page cannot hold it.
std::optional<unsigned char> AnsiByteOf(std::string_view character, text::CodePage ansi) {
  const std::optional<std::string> encoded = text::EncodeFromUtf8Strict(character, ansi);
  // A strict encoding failure, or one that needs more than one byte, is treated as a character the
  // page cannot hold.
  if (!encoded || encoded->size() != 1) return std::nullopt;
  return static_cast<unsigned char>((*encoded)[0]);
}

}  // namespace

FieldCheck CheckFieldText(std::string_view utf8, int caret, CharacterSet set, text::CodePage ansi) {
  size_t pos = 0;
  while (pos < utf8.size()) {
    const size_t start = pos;
    const std::optional<char32_t> codePoint = text::NextCodePoint(utf8, pos);
    // A code point that does not decode skips the encoding, so it is removed like any outside
    // byte.
    const std::optional<unsigned char> byte =
        codePoint ? AnsiByteOf(utf8.substr(start, pos - start), ansi) : std::nullopt;
    if (byte && ByteInSet(*byte, set)) continue;
    // Example: "ab#c" with caret 4 loses '#', giving "abc" of length 3, so the caret is clamped to
    // 3. A negative caret becomes 0.
    std::string rest(utf8.substr(0, start));
    rest.append(utf8.substr(pos));
    const int length = CharacterCount(rest);
    return {false, std::move(rest), caret < 0 ? 0 : (caret > length ? length : caret)};
  }
  // Clean text comes back unchanged, and its caret is passed through without clamping.
  return {true, std::string(utf8), caret};
}

int CharacterCount(std::string_view utf8) {
  int count = 0;
  size_t pos = 0;
  while (pos < utf8.size()) {
    // Only the advance of pos matters here, so each decode step counts as one character.
    text::NextCodePoint(utf8, pos);
    ++count;
  }
  return count;
}

FieldValidation ValidateFields(const DialogFields& fields, text::CodePage ansi) {
  FieldValidation result{fields};
  auto check = [ansi](std::string& field) {
    // The caret passed in is the field's end, and the returned caret is dropped. Only the text and
    // the clean flag are kept.
    FieldCheck checked = CheckFieldText(field, CharacterCount(field), CharacterSet::NetworkName, ansi);
    field = std::move(checked.text);
    return checked.clean;
  };
  // A placeholder is not checked: it is the empty field.
  const bool nameClean = result.fields.name != kNamePlaceholder && check(result.fields.name);
  result.markName = !nameClean;
  auto keyMarked = [&](std::string& field) {
    if (field == kKeyPlaceholder) return true;
    if (!check(field)) return true;
    // The length is counted only after a clean check, so a key of 8 characters that passes is not
    // marked, while 7 characters are.
    return CharacterCount(field) < kMinimumKeyLength;
  };
  result.markKey = keyMarked(result.fields.key);
  result.markConfirmation = keyMarked(result.fields.confirmation);
  return result;
}

}  // namespace qlx::settings
