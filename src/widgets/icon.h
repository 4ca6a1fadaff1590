#pragma once
// A picture the layer can show (tray icon, glyph, list image, picture control): an icon resource of the
// program, an icon taken from a file by index (as the shell's icon libraries are read), or plain pixels.
// A resource number may also name a 32-bit bitmap with straight alpha: one picture, or a strip of
// pictures of the given size side by side, of which `index` chooses one.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "widgets/geometry.h"

namespace qlx::widgets {

struct Icon {
  enum class Source { None, Resource, File, Pixels };

  Source source = Source::None;
  int resourceId = 0;       // Source::Resource
  std::string file;         // Source::File, UTF-8 path
  int index = 0;            // Source::File, or the cell of a bitmap strip; counted from 0
  Size size;                // the picture's size in pixels
  // Source::Pixels: 0xAARRGGBB, rows from the top, size.width * size.height values.
  std::vector<std::uint32_t> pixels;

  static Icon FromResource(int id, Size size = {32, 32}) {
    Icon icon;
    icon.source = Source::Resource;
    icon.resourceId = id;
    icon.size = size;
    return icon;
  }
  // Cell `cell` of a bitmap strip resource whose pictures are `size` each, left to right.
  static Icon FromResourceCell(int id, int cell, Size size) {
    Icon icon = FromResource(id, size);
    icon.index = cell;
    return icon;
  }
  static Icon FromFile(std::string path, int index, Size size = {32, 32}) {
    Icon icon;
    icon.source = Source::File;
    icon.file = std::move(path);
    icon.index = index;
    icon.size = size;
    return icon;
  }
  static Icon FromPixels(Size size, std::vector<std::uint32_t> argb) {
    Icon icon;
    icon.source = Source::Pixels;
    icon.size = size;
    icon.pixels = std::move(argb);
    return icon;
  }
  // A rectangle of one colour: separator lines and simple markers.
  static Icon Filled(Size size, std::uint32_t argb) {
    return FromPixels(size, std::vector<std::uint32_t>(static_cast<std::size_t>(size.width) * size.height, argb));
  }

  bool empty() const { return source == Source::None; }
  bool operator==(const Icon&) const = default;
};

}  // namespace qlx::widgets
