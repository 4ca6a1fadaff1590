#pragma once
// Length limits of the shell (tray hint, balloon title and text) count characters. The program's text
// is UTF-8, so a cut must count characters, not bytes, and never split one.
#include <cstddef>
#include <string>
#include <string_view>

namespace qlx::widgets {

// The first `maxCharacters` characters of the UTF-8 text (all of it when shorter). A malformed byte
// counts as one character and is kept as it is.
std::string CutToCharacters(std::string_view utf8, std::size_t maxCharacters);

// Number of characters (code points; malformed bytes one each).
std::size_t CountCharacters(std::string_view utf8);

// Byte offset of the character at `index` (the text's size when the index is at or past its end).
std::size_t ByteOffsetOfCharacter(std::string_view utf8, std::size_t index);

}  // namespace qlx::widgets
