#pragma once
// Pictures as uncompressed 24-bit BMP files, which every image viewer reads.
#include <cstdint>
#include <string>
#include <vector>

namespace qlx::uidriver {

struct Picture {
  int width = 0;
  int height = 0;
  // Rows top to bottom, each pixel as blue, green, red; no padding.
  std::vector<std::uint8_t> bgr;
};

// The whole file: headers, then the rows bottom to top, each padded to four bytes.
std::vector<std::uint8_t> EncodeBmp(const Picture& picture);

}  // namespace qlx::uidriver
