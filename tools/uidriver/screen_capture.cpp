#include "screen_capture.h"

#include <cstring>

#include "driver_error.h"

namespace qlx::uidriver {
namespace {

class ScreenDc {
 public:
  ScreenDc() : dc_(GetDC(nullptr)) {}
  ~ScreenDc() {
    if (dc_) ReleaseDC(nullptr, dc_);
  }
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

class MemoryDc {
 public:
  explicit MemoryDc(HDC like) : dc_(CreateCompatibleDC(like)) {}
  ~MemoryDc() {
    if (dc_) DeleteDC(dc_);
  }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

class Bitmap {
 public:
  explicit Bitmap(HBITMAP bitmap) : bitmap_(bitmap) {}
  ~Bitmap() {
    if (bitmap_) DeleteObject(bitmap_);
  }
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;
  HBITMAP get() const { return bitmap_; }

 private:
  HBITMAP bitmap_;
};

}  // namespace

Picture CaptureScreen(const RECT& area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) throw Failure("nothing to capture: the area is empty");
  ScreenDc screen;
  MemoryDc memory(screen.get());
  // A top-down 32-bit section: rows in screen order, one pixel per four bytes, easy to repack.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  Bitmap section(CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!screen.get() || !memory.get() || !section.get() || !bits) throw Failure("cannot make a picture to copy into");
  HGDIOBJ previous = SelectObject(memory.get(), section.get());
  BOOL copied = BitBlt(memory.get(), 0, 0, width, height, screen.get(), area.left, area.top, SRCCOPY | CAPTUREBLT);
  GdiFlush();
  SelectObject(memory.get(), previous);
  if (!copied) throw Failure("the screen could not be copied");

  Picture picture;
  picture.width = width;
  picture.height = height;
  picture.bgr.resize(static_cast<size_t>(width) * height * 3);
  const auto* source = static_cast<const std::uint8_t*>(bits);
  for (size_t pixel = 0; pixel < static_cast<size_t>(width) * height; ++pixel) {
    std::memcpy(&picture.bgr[pixel * 3], source + pixel * 4, 3);
  }
  return picture;
}

}  // namespace qlx::uidriver
