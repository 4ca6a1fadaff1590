#pragma once
// Console output is read as raw bytes in the console's code page. These helpers keep the literals in
// the source as readable UTF-8 and give their bytes in a console page, plus the fixed-position reads
// (1-based character positions, as the layouts are described) that every reader needs.
#include <string>
#include <string_view>

#include "text/code_page.h"

namespace qlx::text {

// The literal's bytes in a code page (the literal must be representable there).
inline std::string InPage(std::string_view utf8Literal, CodePage page) {
  return EncodeFromUtf8(utf8Literal, page);
}
inline std::string Oem866(std::string_view utf8Literal) { return InPage(utf8Literal, CodePage::Cp866); }

// Characters from 1-based position `from` to the end; empty when the line is shorter.
inline std::string_view FromColumn(std::string_view line, size_t from) {
  if (from == 0) from = 1;
  return from - 1 < line.size() ? line.substr(from - 1) : std::string_view{};
}

// `count` characters from 1-based position `from` (fewer when the line is shorter).
inline std::string_view Columns(std::string_view line, size_t from, size_t count) {
  return FromColumn(line, from).substr(0, count);
}

inline bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace qlx::text
