// The resource lines the generator writes, compiled into this program as into the real one: every
// named picture loads from the executable, and the program icon is the one the shell shows.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32_pixels.h"

namespace qlx::assetcheck {
namespace {

std::wstring Wide(std::string_view text) { return std::wstring(text.begin(), text.end()); }

TEST(EmbeddedResources, EveryNamedPictureLoadsFromTheExecutable) {
  HINSTANCE self = GetModuleHandleW(nullptr);
  for (const auto& asset : qlx::assets::kAll) {
    if (asset.resource.empty()) continue;
    SCOPED_TRACE(std::string(asset.resource));
    const std::wstring name = Wide(asset.resource);
    if (asset.kind == qlx::assets::Kind::kIcon) {
      const platform::win32::ScopedIcon icon(static_cast<HICON>(LoadImageW(self, name.c_str(), IMAGE_ICON, 32, 32, 0)));
      EXPECT_TRUE(icon);
    } else {
      const platform::win32::ScopedBitmap bitmap(
          static_cast<HBITMAP>(LoadImageW(self, name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
      ASSERT_TRUE(bitmap);
      DIBSECTION dib{};
      ASSERT_EQ(GetObjectW(bitmap.get(), sizeof(dib), &dib), static_cast<int>(sizeof(dib)));
      EXPECT_EQ(dib.dsBm.bmBitsPixel, 32);
      EXPECT_EQ(dib.dsBm.bmWidth, asset.width * asset.count);
    }
  }
}

BOOL CALLBACK CollectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names) {
  auto* out = reinterpret_cast<std::vector<std::wstring>*>(names);
  out->push_back(IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : name);
  return TRUE;
}

TEST(EmbeddedResources, ProgramIconIsTheFirstIconGroup) {
  std::vector<std::wstring> names;
  EnumResourceNamesW(GetModuleHandleW(nullptr), RT_GROUP_ICON, CollectName,
                     reinterpret_cast<LONG_PTR>(&names));
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), L"QLX_ICON_APP");
}

}  // namespace
}  // namespace qlx::assetcheck
