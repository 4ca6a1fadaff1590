#pragma once
// Small helpers of the Wine checks: file paths of the generated pictures, and a 32-bit memory
// canvas that controls and image lists can paint into and the test can read back.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "asset_file_readers.h"
#include "assets.h"
#include "platform/win32/scoped_handles.h"

namespace qlx::assetcheck {

inline std::wstring WidePathOf(const qlx::assets::Asset& asset) {
  std::wstring path = asset.folder == "data" ? QLX_TEST_DATA_DIR : QLX_TEST_ASSETS_DIR;
  path += L'\\';
  for (char c : asset.file) path += static_cast<wchar_t>(c);
  return path;
}

inline std::string NarrowPathOf(const qlx::assets::Asset& asset) {
  std::string out;
  for (wchar_t c : WidePathOf(asset)) out += static_cast<char>(c);
  return out;
}

inline const qlx::assets::Asset& Named(std::string_view name) {
  for (const auto& a : qlx::assets::kAll)
    if (a.name == name) return a;
  throw std::runtime_error("no asset " + std::string(name));
}

// A top-down 32-bit DIB section selected into its own memory DC, filled with one colour.
class MemoryCanvas {
 public:
  MemoryCanvas(int width, int height, COLORREF fill) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_.Reset(CreateCompatibleDC(nullptr));
    bitmap_.Reset(CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0));
    old_ = SelectObject(dc_.get(), bitmap_.get());
    const platform::win32::ScopedBrush brush(CreateSolidBrush(fill));
    RECT all{0, 0, width, height};
    FillRect(dc_.get(), &all, brush.get());
    GdiFlush();
  }
  // The section leaves the device context before either goes.
  ~MemoryCanvas() { SelectObject(dc_.get(), old_); }
  MemoryCanvas(const MemoryCanvas&) = delete;
  MemoryCanvas& operator=(const MemoryCanvas&) = delete;

  HDC dc() const { return dc_.get(); }
  bool ok() const { return bitmap_ && bits_ != nullptr; }
  Rgba At(int x, int y) const {
    GdiFlush();
    const std::uint32_t v = bits_[static_cast<std::size_t>(y) * width_ + x];
    return Rgba{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                static_cast<std::uint8_t>(v), 255};
  }

 private:
  int width_;
  int height_;
  platform::win32::ScopedMemoryDc dc_;
  platform::win32::ScopedBitmap bitmap_;
  HGDIOBJ old_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};

}  // namespace qlx::assetcheck
