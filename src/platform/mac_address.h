#pragma once
// A device's hardware (MAC) address as six bytes, and the one text form the program shows and
// compares: lowercase hexadecimal pairs joined by colons ("aa:bb:cc:dd:ee:ff"). The system hands
// addresses out as bytes; turning them into text in one place keeps two readings of the same device
// equal.
#include <array>
#include <compare>
#include <cstdint>
#include <string>

#include "platform/lower_hex.h"

namespace qlx::platform {

struct MacAddress {
  std::array<std::uint8_t, 6> bytes{};

  auto operator<=>(const MacAddress&) const = default;

  std::string Text() const {
    std::string text;
    text.reserve(17);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (i > 0) text.push_back(':');
      text += LowerHex(&bytes[i], 1);
    }
    return text;
  }
};

}  // namespace qlx::platform
