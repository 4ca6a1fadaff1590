#pragma once
// Digest bytes as lower-case hexadecimal text, shared by the digest implementations of both platforms.
#include <cstddef>
#include <string>

namespace qlx::platform {

inline std::string LowerHex(const unsigned char* bytes, std::size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    text.push_back(kDigits[bytes[i] >> 4]);
    text.push_back(kDigits[bytes[i] & 0x0F]);
  }
  return text;
}

}  // namespace qlx::platform
