#include "bmp_file.h"

#include <cstring>

namespace qlx::uidriver {
namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Picture& picture) {
  const auto width = static_cast<std::uint32_t>(picture.width);
  const auto height = static_cast<std::uint32_t>(picture.height);
  const std::uint32_t rowBytes = (width * 3 + 3) & ~3u;
  const std::uint32_t headerBytes = 14 + 40;
  const std::uint32_t pixelBytes = rowBytes * height;
  std::vector<std::uint8_t> file;
  file.reserve(headerBytes + pixelBytes);
  // File header.
  file.push_back('B');
  file.push_back('M');
  Put32(file, headerBytes + pixelBytes);
  Put32(file, 0);
  Put32(file, headerBytes);
  // Info header: positive height means the rows are stored bottom to top.
  Put32(file, 40);
  Put32(file, width);
  Put32(file, height);
  Put16(file, 1);   // planes
  Put16(file, 24);  // bits per pixel
  Put32(file, 0);   // no compression
  Put32(file, pixelBytes);
  Put32(file, 3780);  // 96 dots per inch, in dots per metre
  Put32(file, 3780);
  Put32(file, 0);
  Put32(file, 0);
  for (std::uint32_t row = height; row-- > 0;) {
    const std::uint8_t* source = picture.bgr.data() + static_cast<size_t>(row) * width * 3;
    file.insert(file.end(), source, source + width * 3);
    file.insert(file.end(), rowBytes - width * 3, 0);
  }
  return file;
}

}  // namespace qlx::uidriver
