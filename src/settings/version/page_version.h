#pragma once
// Reading the newest released version from the home page: the first line that begins with
// "<p>Особенности версии" (in UTF-8) announces it from its 40th byte up to the byte before the closing
// character that precedes the next tag, as in "<p>Особенности версии 3.4:</p>".
#include <optional>
#include <string>
#include <string_view>

#include "version/quillox_version.h"

namespace qlx::settings {

// The running program's own version, shown when the saved page cannot be read back.
inline constexpr std::string_view kOwnVersion = QLX_VERSION_TEXT;

// The version text of a page (its bytes as saved); empty when no line announces one. Bytes that are
// not UTF-8 are shown as replacement characters.
std::string PageVersion(std::string_view page);

// The version of the saved page as read back; the program's own version when it could not be read.
std::string ReadPageVersion(const std::optional<std::string>& savedPage);

// Whether the page's tenth line is the title of the "navigation cancelled" page: then no page of ours
// arrived, and nothing is shown.
bool IsCancelledNavigationPage(std::string_view page);

}  // namespace qlx::settings
