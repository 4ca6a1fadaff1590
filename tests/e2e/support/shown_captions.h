#pragma once
// Comparing what the real windows show with the program's text tables.
#include <set>
#include <string>
#include <string_view>

#include "texts/language.h"
#include "texts/window_names.h"

namespace qlx::e2e {

// A text from a driver record, unescaped and without its line breaks: a lone CR in a caption is shown
// as a line break and read back as CR LF, and the driver escapes both.
std::string ComparableText(std::string_view driverField);
// A text from the program's tables, without its line breaks, to compare with ComparableText.
std::string ComparableRowText(std::string_view tableText);

// Each caption the language sweep sets on a control of `window` (the window's own caption aside) is
// among `shown` (texts made comparable) in `language`; where the two languages differ, the other
// one is nowhere among them.
void ExpectCaptions(ui::WindowName window, const std::set<std::string>& shown, ui::Language language);

}  // namespace qlx::e2e
