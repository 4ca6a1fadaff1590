#pragma once
// Upper halves (bytes 0x80-0xFF) of the single-byte code pages; the lower half is ASCII in all four.
#include <array>

namespace qlx::text::tables {
extern const std::array<char32_t, 128> kCp866Upper;
extern const std::array<char32_t, 128> kCp437Upper;
extern const std::array<char32_t, 128> kCp1251Upper;
extern const std::array<char32_t, 128> kCp1252Upper;
}  // namespace qlx::text::tables
