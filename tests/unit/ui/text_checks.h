#pragma once
// Checks shared by the text tests: what an English and a Russian text must look like in UTF-8.
#include <algorithm>
#include <string_view>

namespace qlx::ui::testing {

inline bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Cyrillic letters (U+0400 to U+04FF) start with the UTF-8 lead bytes 0xD0 to 0xD3.
inline bool HasCyrillic(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0xD0 && byte <= 0xD3;
  });
}

}  // namespace qlx::ui::testing
