#pragma once
// The words the state file and the hostsim command use for the simulated WLAN service: its
// operations, their forced answers and the hosted adapter's GUID.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host_state.h"

namespace qlx::hostsim {

std::string_view WlanOperationName(WlanOperation operation);  // "start", "stop", "configure"
std::optional<WlanOperation> ParseWlanOperation(std::string_view word);

// ERROR_INVALID_STATE: what a forced answer with a failing reason and no error of its own returns.
inline constexpr std::uint32_t kForcedAnswerDefaultError = 5023;

// "reason N error E" and back; "reason N" alone gives error 0 for reason 0 (success) and
// ERROR_INVALID_STATE for any other. Nullopt with the reason in *error for anything else.
std::string WlanForcedAnswerText(const WlanForcedAnswer& answer);
std::optional<WlanForcedAnswer> ParseWlanForcedAnswer(const std::vector<std::string>& words, std::string* error);

// A braced GUID ("{00000003-0000-0000-0000-4e6574446576}") in upper case, as Wine names adapters;
// nullopt when it is not 8-4-4-4-12 hexadecimal digits in braces.
std::optional<std::string> NormalizeGuid(std::string_view text);

}  // namespace qlx::hostsim
