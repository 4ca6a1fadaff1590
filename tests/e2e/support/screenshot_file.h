#pragma once
// A screenshot as the driver saves it (an uncompressed 24-bit BMP, rows bottom to top), read back so
// that a scenario can look at what the screen showed.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qlx::e2e {

class Screenshot {
 public:
  // The picture in `path`; nothing when the file is missing or is no such BMP.
  static std::optional<Screenshot> Read(const std::string& path);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The colour at (x, y), counted from the top left.
  COLORREF At(int x, int y) const;

 private:
  Screenshot(int width, int height, std::vector<std::uint8_t> bytes, std::size_t pixels, std::size_t stride)
      : width_(width), height_(height), bytes_(std::move(bytes)), pixels_(pixels), stride_(stride) {}

  int width_;
  int height_;
  std::vector<std::uint8_t> bytes_;
  std::size_t pixels_;  // where the rows begin
  std::size_t stride_;  // bytes per row, padding included
};

}  // namespace qlx::e2e
