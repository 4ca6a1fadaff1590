/*
 * Copies the part of the screen a window covers into a bitmap, reads it back as 24-bit rows and
 * writes a BMP file made of the file header, the info header and those pixels. Anything covering
 * the window appears in the picture. It returns false when the window rectangle or the pixel read
 * fails; otherwise it returns whether the file stream is still good after writing.
 */
#include "screenshot.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/win32/scoped_handles.h"

namespace qlx::widgets::wine_test {

bool SaveWindowPicture(HWND window, const std::wstring& path) {
  RECT rect{};
  if (!GetWindowRect(window, &rect)) return false;
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  const platform::win32::WindowDc screen;
  const platform::win32::ScopedBitmap bitmap(CreateCompatibleBitmap(screen.get(), width, height));
  {
    const platform::win32::ScopedMemoryDc memory(CreateCompatibleDC(screen.get()));
    const platform::win32::SelectedObject selected(memory.get(), bitmap.get());
    BitBlt(memory.get(), 0, 0, width, height, screen.get(), rect.left, rect.top, SRCCOPY);
  }

  BITMAPINFOHEADER header{};
  header.biSize = sizeof(header);
  header.biWidth = width;
  header.biHeight = height;  // rows from the bottom, as BMP files keep them
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  // BMP rows are padded to a multiple of 4 bytes: a width of 101 gives 303 bytes, rounded up to
  // 304.
  const int rowBytes = (width * 3 + 3) & ~3;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rowBytes) * height);
  if (!GetDIBits(screen.get(), bitmap.get(), 0, static_cast<UINT>(height), pixels.data(),
                 reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS)) {
    return false;
  }
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  // A 24-bit image has no colour table, so the pixels follow right after the two headers.
  file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
  std::ofstream out(std::filesystem::path(path), std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof(file));
  out.write(reinterpret_cast<const char*>(&header), sizeof(header));
  out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
  return static_cast<bool>(out);
}

}  // namespace qlx::widgets::wine_test
