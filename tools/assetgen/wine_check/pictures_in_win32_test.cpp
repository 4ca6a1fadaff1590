// Icons and bitmaps as Windows loads them: every icon size is found with its alpha, and the
// 32-bit strips go into an image list with straight alpha that draws blended, not brightened.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "win32_pixels.h"

namespace qlx::assetcheck {
namespace {

// One load to try: the asset's name and the pixel size asked of LoadImageW.
struct IconSize {
  const char* asset;
  int size;
};

class IconLoads : public ::testing::TestWithParam<IconSize> {};

TEST_P(IconLoads, AtItsSizeWithAnAlphaChannel) {
  const auto& asset = Named(GetParam().asset);
  const int size = GetParam().size;
  const platform::win32::ScopedIcon icon(static_cast<HICON>(
      LoadImageW(nullptr, WidePathOf(asset).c_str(), IMAGE_ICON, size, size, LR_LOADFROMFILE)));
  ASSERT_TRUE(icon);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(icon.get(), &info));
  // GetIconInfo hands out copies of both bitmaps.
  const platform::win32::ScopedBitmap colourBitmap(info.hbmColor);
  const platform::win32::ScopedBitmap maskBitmap(info.hbmMask);
  BITMAP colour{};
  ASSERT_TRUE(colourBitmap);
  // The result is not checked; a failure leaves colour zeroed, and the size checks below then
  // fail.
  GetObjectW(colourBitmap.get(), sizeof(colour), &colour);
  EXPECT_EQ(colour.bmWidth, size);
  // A colour bitmap of exactly size × size shows the loaded entry was not scaled from another
  // size.
  EXPECT_EQ(colour.bmHeight, size);

  // Drawn over white, the picture must show both untouched white (transparent corners) and
  // colour, which it only can when the alpha channel came through.
  MemoryCanvas canvas(size, size, RGB(255, 255, 255));
  ASSERT_TRUE(DrawIconEx(canvas.dc(), 0, 0, icon.get(), size, size, 0, nullptr, DI_NORMAL));
  bool white = false, coloured = false;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const Rgba p = canvas.At(x, y);
      white = white || (p.r == 255 && p.g == 255 && p.b == 255);
      // Any channel below 200 counts as colour, so light anti-aliased edges do not.
      coloured = coloured || (p.r < 200 || p.g < 200 || p.b < 200);
    }
  EXPECT_TRUE(white);
  EXPECT_TRUE(coloured);
}

// All six application icon sizes, including the 256 PNG entry, plus one size of three device
// icons.
INSTANTIATE_TEST_SUITE_P(Generated, IconLoads,
                         ::testing::Values(IconSize{"app_icon", 16}, IconSize{"app_icon", 20},
                                           IconSize{"app_icon", 24}, IconSize{"app_icon", 32},
                                           IconSize{"app_icon", 48}, IconSize{"app_icon", 256},
                                           IconSize{"device_camera", 16}, IconSize{"device_phone", 32},
                                           IconSize{"device_printer", 48}),
                         [](const ::testing::TestParamInfo<IconSize>& info) {
                           // Gives test names such as app_icon_16.
                           return std::string(info.param.asset) + "_" + std::to_string(info.param.size);
                         });

TEST(ImageList, TakesTheStatusStripAndDrawsItsEdgesBlendedOverWhite) {
  const auto& asset = Named("status_16");
  // The file's own pixels, read with the independent reader, are the reference for what the image
  // list should draw.
  const Picture file = ReadBitmap(ReadWholeFile(NarrowPathOf(asset)));
  const platform::win32::ScopedBitmap strip(static_cast<HBITMAP>(LoadImageW(
      nullptr, WidePathOf(asset).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
  ASSERT_TRUE(strip);
  DIBSECTION dib{};
  ASSERT_EQ(GetObjectW(strip.get(), sizeof(dib), &dib), static_cast<int>(sizeof(dib)));
  EXPECT_EQ(dib.dsBm.bmBitsPixel, 32);
  EXPECT_EQ(dib.dsBm.bmWidth, asset.width * asset.count);

  // A 32-bit list without ILC_MASK, sized for all cells, that does not grow.
  const platform::win32::ScopedImageList list(ImageList_Create(asset.width, asset.height, ILC_COLOR32, asset.count, 0));
  ASSERT_TRUE(list);
  // ImageList_Add returns the index of the first image added, 0 in an empty list. The strip is
  // split into count images of the list's width.
  EXPECT_EQ(ImageList_Add(list.get(), strip.get(), nullptr), 0);
  EXPECT_EQ(ImageList_GetImageCount(list.get()), asset.count);

  for (int cell = 0; cell < asset.count; ++cell) {
    SCOPED_TRACE("cell " + std::to_string(cell));
    MemoryCanvas canvas(asset.width, asset.height, RGB(255, 255, 255));
    ASSERT_TRUE(ImageList_Draw(list.get(), cell, canvas.dc(), 0, 0, ILD_NORMAL));
    for (int y = 0; y < asset.height; ++y)
      for (int x = 0; x < asset.width; ++x) {
        const Rgba src = file.At(cell * asset.width + x, y);
        const Rgba out = canvas.At(x, y);
        // Straight alpha over white: each channel lands between its own value and 255.
        auto expected = [&](std::uint8_t c) { return (c * src.a + 255 * (255 - src.a)) / 255; };
        EXPECT_LE(std::abs(out.r - expected(src.r)), 3) << x << "," << y;
        EXPECT_LE(std::abs(out.g - expected(src.g)), 3) << x << "," << y;
        EXPECT_LE(std::abs(out.b - expected(src.b)), 3) << x << "," << y;
      }
  }
}

// Every bitmap in the listing, loaded from its file, must be a 32-bit DIB section with the strip's
// full width and height.
TEST(Bitmaps, EveryListedBitmapLoadsAsA32BitSection) {
  for (const auto& asset : qlx::assets::kAll) {
    if (asset.kind != qlx::assets::Kind::kBitmap) continue;
    SCOPED_TRACE(std::string(asset.name));
    const platform::win32::ScopedBitmap bitmap(static_cast<HBITMAP>(LoadImageW(
        nullptr, WidePathOf(asset).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
    ASSERT_TRUE(bitmap);
    DIBSECTION dib{};
    ASSERT_EQ(GetObjectW(bitmap.get(), sizeof(dib), &dib), static_cast<int>(sizeof(dib)));
    EXPECT_EQ(dib.dsBm.bmBitsPixel, 32);
    EXPECT_EQ(dib.dsBm.bmWidth, asset.width * asset.count);
    EXPECT_EQ(dib.dsBm.bmHeight, asset.height);
  }
}

}  // namespace
}  // namespace qlx::assetcheck
