#pragma once
// How values are written on standard output: one tab-separated record per line, with tabs, line
// breaks and backslashes inside a field escaped so that a record always stays on one line.
#include <cstdint>
#include <string>
#include <string_view>

namespace qlx::uidriver {

std::string EscapeField(std::string_view text);
std::string HexNumber(std::uint64_t value, int minimumDigits);

}  // namespace qlx::uidriver
