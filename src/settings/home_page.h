#pragma once
// The product's home page: the About page's link shows and opens it, and the new-version check reads
// the announced version from it. Plain HTTP, as the check's client asks for it.
#include <string_view>

namespace qlx::ui {

inline constexpr std::string_view kHomePageUrl = "http://quillox.example/";

}  // namespace qlx::ui
