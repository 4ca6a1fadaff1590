/*
 * Builds the refusal's reason line from the prefix, the system's reason name and, only for a
 * nonzero error, the error part.
 */
#include "texts/wlan_reason_line.h"

#include "texts/shown_texts.h"

namespace qlx::ui {

std::string WlanReasonLine(std::string_view reasonName, std::uint32_t error, Language language) {
  std::string line(shown::wlan::kReasonPrefix.Pick(language));
  line += reasonName;
  // For example, "ap_start_failed" with error 5 in English gives "Reason given by Windows:
  // ap_start_failed (error 5)".
  if (error != 0) {
    line += shown::wlan::kErrorPrefix.Pick(language);
    line += std::to_string(error);
    line += shown::wlan::kErrorSuffix;
  }
  return line;
}

}  // namespace qlx::ui
