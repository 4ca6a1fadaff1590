// What the built Quillox.exe carries: a manifest that keeps the caller's rights and asks for the
// version 6 common controls, the icon every window class shows, every picture the windows load by
// number, and its version.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"
#include "state_path.h"
#include "ui/resources/resource_ids.h"

namespace qlx::platform::win32 {
namespace {

class BuiltProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    module_.Reset(LoadLibraryExW(Widen(hostsim::WindowsPathForUnixPath(QLX_TEST_QUILLOX_EXE)).c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    ASSERT_TRUE(module_) << "cannot open Quillox.exe (error " << GetLastError() << ")";
  }

  // The bytes of one resource; empty when it is missing.
  std::string Resource(const wchar_t* type, const wchar_t* name) const {
    HRSRC found = FindResourceW(module_.get(), name, type);
    if (!found) return {};
    HGLOBAL loaded = LoadResource(module_.get(), found);
    const char* bytes = static_cast<const char*>(LockResource(loaded));
    return bytes ? std::string(bytes, SizeofResource(module_.get(), found)) : std::string();
  }

  ScopedModule module_;
};

TEST_F(BuiltProgram, ManifestKeepsTheCallersRightsAndAsksForCommonControls6) {
  const std::string manifest = Resource(RT_MANIFEST, MAKEINTRESOURCEW(1));
  ASSERT_FALSE(manifest.empty());
  // Elevation comes only from the program's own relaunch, never from the manifest.
  EXPECT_NE(manifest.find(R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)"), std::string::npos)
      << manifest;
  EXPECT_NE(manifest.find(R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")"), std::string::npos)
      << manifest;
  EXPECT_NE(manifest.find(R"(publicKeyToken="6595b64144ccf1df")"), std::string::npos) << manifest;
}

TEST_F(BuiltProgram, CarriesTheWindowIconAndItsVersion) {
  // The window layer gives every window class resource 1; the windows name it by its number.
  static_assert(QLX_RES_PROGRAM_ICON == 1);
  EXPECT_FALSE(Resource(RT_GROUP_ICON, MAKEINTRESOURCEW(QLX_RES_PROGRAM_ICON)).empty());
  EXPECT_FALSE(Resource(RT_GROUP_ICON, L"QLX_ICON_APP").empty());
  const ScopedIcon icon(static_cast<HICON>(
      LoadImageW(module_.get(), MAKEINTRESOURCEW(QLX_RES_PROGRAM_ICON), IMAGE_ICON, 32, 32, 0)));
  EXPECT_TRUE(icon);

  const std::string version = Resource(RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO));
  ASSERT_GE(version.size(), 40u + sizeof(VS_FIXEDFILEINFO));
  const std::wstring text(reinterpret_cast<const wchar_t*>(version.data()), version.size() / sizeof(wchar_t));
  EXPECT_NE(text.find(L"Quillox.exe"), std::wstring::npos);
}

// The version resource, as the shell and the installer read it, names the version the project
// declares (the build hands it to this test apart from the header the resource script reads).
TEST(BuiltProgramVersion, IsTheDeclaredVersion) {
  const std::wstring path = Widen(hostsim::WindowsPathForUnixPath(QLX_TEST_QUILLOX_EXE));
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
  ASSERT_GT(size, 0u) << "no version resource (error " << GetLastError() << ")";
  std::vector<char> info(size);
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT fixedSize = 0;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedSize));
  ASSERT_GE(fixedSize, sizeof(VS_FIXEDFILEINFO));
  for (const DWORD mostSignificant : {fixed->dwFileVersionMS, fixed->dwProductVersionMS}) {
    EXPECT_EQ(std::to_string(HIWORD(mostSignificant)) + "." + std::to_string(LOWORD(mostSignificant)),
              QLX_DECLARED_VERSION);
  }
  for (const wchar_t* key : {L"\\StringFileInfo\\040904B0\\ProductVersion",
                             L"\\StringFileInfo\\040904B0\\FileVersion"}) {
    wchar_t* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), key, reinterpret_cast<void**>(&value), &length)) << Narrow(key);
    EXPECT_EQ(Narrow(value), QLX_DECLARED_VERSION) << Narrow(key);
  }
}

// Every number the windows load a picture by is in the program, as the kind of picture they load.
TEST_F(BuiltProgram, CarriesEveryPictureTheWindowsLoadByNumber) {
  struct Numbered {
    int id;
    const wchar_t* type;
  };
  std::vector<Numbered> pictures = {
      {QLX_RES_STATUS_STRIP, RT_BITMAP},
      {QLX_RES_SLEEP_PICTURE, RT_BITMAP},
      {QLX_RES_ABOUT_PICTURE, RT_BITMAP},
      {QLX_RES_DEVICE_COMPUTER, RT_GROUP_ICON},
      {QLX_RES_DEVICE_PHONE, RT_GROUP_ICON},
      {QLX_RES_DEVICE_PRINTER, RT_GROUP_ICON},
      {QLX_RES_DEVICE_PLAYER, RT_GROUP_ICON},
      {QLX_RES_DEVICE_CAMERA, RT_GROUP_ICON},
      {QLX_RES_DEVICE_TABLET, RT_GROUP_ICON},
  };
  // Each glyph in its four sizes, numbered from its kind's base.
  for (int base : {QLX_RES_GLYPH_SHOW, QLX_RES_GLYPH_HIDE, QLX_RES_GLYPH_SLEEP, QLX_RES_GLYPH_SETTINGS,
                   QLX_RES_GLYPH_REFRESH}) {
    for (int size = 0; size < 4; ++size) pictures.push_back({base + size, RT_BITMAP});
  }
  for (const Numbered& picture : pictures) {
    EXPECT_FALSE(Resource(picture.type, MAKEINTRESOURCEW(picture.id)).empty()) << "resource " << picture.id;
  }
}

}  // namespace
}  // namespace qlx::platform::win32
