#pragma once
// Reading the newest released version from the home page: the first line that begins with
// "<p>Особенности версии" (in UTF-8) announces it from its 40th byte up to the byte before the closing
// character that precedes the next tag, as in "<p>Особенности версии 3.4:</p>".
#include <string>
#include <string_view>

namespace qlx::settings {

// The version text of a page (its bytes as saved); empty when no line announces one. Bytes that are
// not UTF-8 are shown as replacement characters.
std::string PageVersion(std::string_view page);

// Whether the page's tenth line is the title of the "navigation cancelled" page: then no page of ours
// arrived, and nothing is shown.
bool IsCancelledNavigationPage(std::string_view page);

}  // namespace qlx::settings
