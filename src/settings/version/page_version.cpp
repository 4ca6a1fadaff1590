#include "settings/version/page_version.h"

#include "text/code_page.h"
#include "text/lines.h"

namespace qlx::settings {
namespace {

constexpr std::string_view kVersionLineStart = "<p>Особенности версии";
constexpr std::string_view kCancelledTitleLine = "        <title>Переходы отменены</title>";
constexpr int kCancelledTitleLineNumber = 10;
// 1-based byte position where the version begins.
constexpr size_t kVersionPosition = 40;

std::string VersionOfLine(std::string_view line) {
  const size_t start = kVersionPosition - 1;
  if (line.size() < kVersionPosition) return {};
  const size_t tag = line.find('<', start);
  if (tag == std::string_view::npos) return std::string(line.substr(start, 1));
  // The byte just before the tag (a colon on our pages) is not part of the version.
  if (tag <= start + 1) return {};
  return std::string(line.substr(start, tag - 1 - start));
}

}  // namespace

std::string PageVersion(std::string_view page) {
  for (std::string_view line : text::SplitLines(page)) {
    if (line.substr(0, kVersionLineStart.size()) == kVersionLineStart) {
      return text::Utf32ToUtf8(text::Utf8ToUtf32(VersionOfLine(line)));
    }
  }
  return {};
}

bool IsCancelledNavigationPage(std::string_view page) {
  return text::LineAt(page, kCancelledTitleLineNumber) == kCancelledTitleLine;
}

}  // namespace qlx::settings
