#pragma once
// The integer rules of the settings file: decimal with an optional '-', or hexadecimal after "0x"/"0X"
// when the text is longer than two characters. Anything else is not an integer.
#include <optional>
#include <string>
#include <string_view>

namespace qlx::storage {

// nullopt for text that is not an integer under those rules, including values beyond 32 bits.
// Hexadecimal text is a 32-bit pattern, so "0xFFFFFFFF" is -1, as the platform's own readers take it.
std::optional<int> ParseSettingsInteger(std::string_view text);

std::string FormatSettingsInteger(int value);

}  // namespace qlx::storage
