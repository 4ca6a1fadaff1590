#pragma once
// The program's text form of a hardware address ("aa:bb:cc:dd:ee:ff", as MacAddress::Text writes it)
// read back into bytes, for the system calls that take bytes.
#include <optional>
#include <string_view>

#include "platform/mac_address.h"

namespace qlx::network {

// Nothing for any text that is not six hexadecimal pairs joined by colons (either case).
std::optional<platform::MacAddress> MacAddressOfText(std::string_view text);

}  // namespace qlx::network
