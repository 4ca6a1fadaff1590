#pragma once
// Splitting console output and text files into lines: CR LF, or a lone LF, ends a line; the line end is
// not part of the line. A final line without a line end still counts; nothing after a final line end does.
#include <string_view>
#include <vector>

namespace qlx::text {

std::vector<std::string_view> SplitLines(std::string_view text);

// Line `number` (1-based; 0 and below read line 1, as the scratch-file reader does); empty past the end.
std::string_view LineAt(std::string_view text, int number);

}  // namespace qlx::text
