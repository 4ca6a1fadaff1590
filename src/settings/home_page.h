#pragma once
// The product's home page: the About page's link shows and opens it, and the new-version check reads
// the announced version from it. The settings file may name another address ([Setting] HomePage), so
// that an administrator or a test can point the check elsewhere; https works as well as http.
#include <string_view>

#include "storage/settings_schema.h"

namespace qlx::ui {

inline constexpr std::string_view kHomePageUrl = "http://quillox.example/";

}  // namespace qlx::ui

namespace qlx::settings {

inline constexpr storage::TextSetting kHomePageSetting{storage::settings::kSettingSection, "HomePage",
                                                       ui::kHomePageUrl};

}  // namespace qlx::settings
