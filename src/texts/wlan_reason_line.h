#pragma once
// The line that names why the hosted network's WLAN service refused: the reason as the system names
// it ("ap_start_failed") and its Win32 error, in the chosen language.
#include <cstdint>
#include <string>
#include <string_view>

#include "texts/language.h"

namespace qlx::ui {

// The error part is left out when the system gave no error (0).
std::string WlanReasonLine(std::string_view reasonName, std::uint32_t error, Language language);

}  // namespace qlx::ui
