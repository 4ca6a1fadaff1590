#pragma once
// A GUID as Windows writes an adapter's name: braced, uppercase, in the usual 8-4-4-4-12 groups
// ("{00000001-0000-0000-0000-4E6574446576}"). The hosted network names its adapter by GUID and IP
// Helper by this text, so the program keeps the text form and compares it ignoring case.
#include <array>
#include <cstdint>
#include <string>

namespace qlx::platform {

inline std::string BracedGuidText(std::uint32_t data1, std::uint16_t data2, std::uint16_t data3,
                                  const std::array<std::uint8_t, 8>& data4) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "{";
  const auto put = [&text](std::uint64_t value, int digits) {
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) text.push_back(kDigits[(value >> shift) & 0x0F]);
  };
  put(data1, 8);
  text.push_back('-');
  put(data2, 4);
  text.push_back('-');
  put(data3, 4);
  text.push_back('-');
  put(data4[0], 2);
  put(data4[1], 2);
  text.push_back('-');
  for (std::size_t i = 2; i < data4.size(); ++i) put(data4[i], 2);
  text.push_back('}');
  return text;
}

}  // namespace qlx::platform
