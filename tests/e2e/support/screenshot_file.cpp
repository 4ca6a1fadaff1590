/*
 * Reads a BMP saved by the driver fully into memory and checks its header. It keeps the pixel-data
 * offset and the padded row stride so that At can find any pixel directly. Read is the only way to
 * make a Screenshot, because the constructor is private.
 */
#include "e2e/support/screenshot_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/win32/wide_text.h"

namespace qlx::e2e {
namespace {

// Reads `size` bytes starting at `at`, with the last byte as the most significant. For example,
// bytes 0x36 0x00 read as 54.
std::uint32_t LittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

}  // namespace

std::optional<Screenshot> Screenshot::Read(const std::string& path) {
  std::ifstream in(std::filesystem::path(platform::win32::Widen(path)), std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Offsets follow the BMP header layout: 10 is the start of the pixel data, 18 and 22 are the
  // width and height, 28 is bits per pixel, and 30 is compression. A negative height (rows stored
  // top to bottom) is rejected, so At can assume rows run bottom to top.
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  const auto width = static_cast<std::int32_t>(LittleEndian(bytes, 18, 4));
  const auto height = static_cast<std::int32_t>(LittleEndian(bytes, 22, 4));
  const std::size_t pixels = LittleEndian(bytes, 10, 4);
  if (width <= 0 || height <= 0 || LittleEndian(bytes, 28, 2) != 24 || LittleEndian(bytes, 30, 4) != 0) {
    return std::nullopt;
  }
  // Each row is padded to a multiple of four bytes. For example, width 5 gives 15 bytes, which
  // rounds up to 16.
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  if (bytes.size() < pixels + stride * static_cast<std::size_t>(height)) return std::nullopt;
  return Screenshot(width, height, std::move(bytes), pixels, stride);
}

COLORREF Screenshot::At(int x, int y) const {
  const std::size_t at =
      pixels_ + static_cast<std::size_t>(height_ - 1 - y) * stride_ + static_cast<std::size_t>(x) * 3;
  // A row from the top maps to file row height-1-y. Within a pixel, BMP stores blue, green, red in
  // that order.
  return RGB(bytes_[at + 2], bytes_[at + 1], bytes_[at]);
}

}  // namespace qlx::e2e
