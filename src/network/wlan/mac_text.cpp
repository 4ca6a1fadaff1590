/*
 * Parses the colon-separated text form of a hardware address back into its bytes, one hexadecimal
 * pair at a time.
 */
#include "network/wlan/mac_text.h"

namespace qlx::network {
namespace {

std::optional<std::uint8_t> HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
  return std::nullopt;
}

}  // namespace

std::optional<platform::MacAddress> MacAddressOfText(std::string_view text) {
  platform::MacAddress mac;
  // For six bytes the text must be 17 characters: six pairs and five colons.
  if (text.size() != 3 * mac.bytes.size() - 1) return std::nullopt;
  for (std::size_t i = 0; i < mac.bytes.size(); ++i) {
    // Byte i's pair sits at 3*i and 3*i+1, with its colon just before it at 3*i-1; for example,
    // byte 1 is at 3 and 4 and its colon at 2.
    if (i > 0 && text[3 * i - 1] != ':') return std::nullopt;
    const auto high = HexDigit(text[3 * i]);
    const auto low = HexDigit(text[3 * i + 1]);
    if (!high || !low) return std::nullopt;
    // For example, 'a' and 'F' give 10<<4 | 15 = 0xAF.
    mac.bytes[i] = static_cast<std::uint8_t>(*high << 4 | *low);
  }
  return mac;
}

}  // namespace qlx::network
