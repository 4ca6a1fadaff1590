#include "screen_capture.h"

#include <cstring>

#include "driver_error.h"
#include "platform/win32/scoped_handles.h"

namespace qlx::uidriver {
Picture CaptureScreen(const RECT& area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) throw Failure("nothing to capture: the area is empty");
  const platform::win32::WindowDc screen;
  const platform::win32::ScopedMemoryDc memory(CreateCompatibleDC(screen.get()));
  // A top-down 32-bit section: rows in screen order, one pixel per four bytes, easy to repack.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const platform::win32::ScopedBitmap section(CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!screen.get() || !memory.get() || !section.get() || !bits) throw Failure("cannot make a picture to copy into");
  BOOL copied = FALSE;
  {
    const platform::win32::SelectedObject selected(memory.get(), section.get());
    copied = BitBlt(memory.get(), 0, 0, width, height, screen.get(), area.left, area.top, SRCCOPY | CAPTUREBLT);
    GdiFlush();
  }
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
