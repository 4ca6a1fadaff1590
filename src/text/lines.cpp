/*
 * Splits text into lines without copying: each result is a view into the caller's text, which must
 * outlive it. SplitLines scans every newline, and LineAt walks only as far as the line it is asked
 * for.
 */
#include "text/lines.h"

namespace qlx::text {
namespace {

std::string_view WithoutCarriageReturn(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(WithoutCarriageReturn(text.substr(start)));
      break;
    }
    lines.push_back(WithoutCarriageReturn(text.substr(start, end - start)));
    start = end + 1;
  }
  return lines;
}

std::string_view LineAt(std::string_view text, int number) {
  if (number < 1) number = 1;
  size_t start = 0;
  for (int line = 1; line < number; ++line) {
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) return {};
    start = end + 1;
  }
  if (start >= text.size()) return {};
  const size_t end = text.find('\n', start);
  return WithoutCarriageReturn(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

}  // namespace qlx::text
