/*
 * Walks UTF-8 text one code point at a time with text::NextCodePoint, which advances pos; cutting
 * and counting both rest on that walk.
 */
#include "widgets/text_cut.h"

#include "text/code_page.h"

namespace qlx::widgets {

std::size_t ByteOffsetOfCharacter(std::string_view utf8, std::size_t index) {
  std::size_t pos = 0;
  // An index past the end yields the text's size: "aé" with index 5 gives 3.
  for (std::size_t i = 0; i < index && pos < utf8.size(); ++i) {
    text::NextCodePoint(utf8, pos);
  }
  return pos;
}

std::string CutToCharacters(std::string_view utf8, std::size_t maxCharacters) {
  return std::string(utf8.substr(0, ByteOffsetOfCharacter(utf8, maxCharacters)));
}

std::size_t CountCharacters(std::string_view utf8) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++count) text::NextCodePoint(utf8, pos);
  return count;
}

}  // namespace qlx::widgets
