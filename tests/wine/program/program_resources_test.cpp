// What the built Quillox.exe carries: a manifest that keeps the caller's rights and asks for the
// version 6 common controls, the icon every window class shows, and its version.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"
#include "state_path.h"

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
  // Resource 1 is the icon the window layer gives every window class.
  EXPECT_FALSE(Resource(RT_GROUP_ICON, MAKEINTRESOURCEW(1)).empty());
  EXPECT_FALSE(Resource(RT_GROUP_ICON, L"QLX_ICON_APP").empty());
  const ScopedIcon icon(static_cast<HICON>(LoadImageW(module_.get(), MAKEINTRESOURCEW(1), IMAGE_ICON, 32, 32, 0)));
  EXPECT_TRUE(icon);

  const std::string version = Resource(RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO));
  ASSERT_GE(version.size(), 40u + sizeof(VS_FIXEDFILEINFO));
  const std::wstring text(reinterpret_cast<const wchar_t*>(version.data()), version.size() / sizeof(wchar_t));
  EXPECT_NE(text.find(L"Quillox.exe"), std::wstring::npos);
}

}  // namespace
}  // namespace qlx::platform::win32
