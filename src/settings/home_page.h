#pragma once
// The product's home page: the About page's link shows and opens it, and the new-version check reads
// the announced version from it. The settings file may name another address ([Setting] HomePage), so
// that an administrator or a test can point the check elsewhere.
#include <string>
#include <string_view>

#include "storage/settings_schema.h"

namespace qlx::ui {

inline constexpr std::string_view kHomePageUrl = "https://quillox.example/";

}  // namespace qlx::ui

namespace qlx::settings {

inline constexpr storage::TextSetting kHomePageSetting{storage::settings::kSettingSection, "HomePage",
                                                       ui::kHomePageUrl};

// The address to show, open and fetch for a stored HomePage value. The program runs elevated and hands
// the address to the shell, which would just as well start a program or open a share; so only an
// absolute http:// or https:// address with a host and without spaces or control characters is used,
// and anything else gives the built-in address.
std::string UsableHomePage(std::string_view stored);

// Whether a version announced by the home page looks like one: digits and dots, starting with a digit,
// at most 16 characters. Anything else the page says is not shown.
bool IsAnnouncedVersion(std::string_view version);

}  // namespace qlx::settings
