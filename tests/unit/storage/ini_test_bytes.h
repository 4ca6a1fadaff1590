#pragma once
// Byte fixtures for the INI tests: text in the encodings a settings file may use, built independently
// of the code under test.
#include <string>
#include <string_view>

#include "text/code_page.h"

namespace qlx::storage::test_bytes {

inline std::string Cp1251(std::string_view utf8) { return text::EncodeFromUtf8(utf8, text::CodePage::Cp1251); }

inline std::string Utf16(std::u16string_view units, bool bigEndian = false) {
  std::string bytes;
  for (char16_t unit : units) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

inline const std::string kUtf8Mark = "\xEF\xBB\xBF";
inline const std::string kUtf16LeMark = "\xFF\xFE";
inline const std::string kUtf16BeMark = "\xFE\xFF";

}  // namespace qlx::storage::test_bytes
