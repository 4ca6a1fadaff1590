// The WinRT runtime as the program finds it at run time, and the Mobile hotspot's classes, which a
// system without them (this Wine prefix) does not have.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/win32/tethering/winrt_runtime.h"

namespace qlx::platform::win32::tethering {
namespace {

TEST(WinRtRuntime, FoundInTheSystemFolderAndMakesStrings) {
  const WinRtRuntime* runtime = FindWinRtRuntime();
  ASSERT_NE(runtime, nullptr);
  EXPECT_EQ(FindWinRtRuntime(), runtime) << "looked up once per process";
  const OwnedHString text(*runtime, L"QLX-Workshop");
  ASSERT_TRUE(text.made());
  UINT32 length = 0;
  const PCWSTR raw = runtime->windowsGetStringRawBuffer(text.get(), &length);
  EXPECT_EQ(std::wstring(raw, length), L"QLX-Workshop");
}

TEST(WinRtRuntime, NoHotspotClassesWhereTheSystemHasNone) {
  const WinRtRuntime* runtime = FindWinRtRuntime();
  ASSERT_NE(runtime, nullptr);
  // As the engine asks: on a thread of its own, in the multithreaded apartment.
  bool activates = true;
  std::thread worker([&] {
    const HRESULT initialised = runtime->roInitialize(RO_INIT_MULTITHREADED);
    activates = MobileHotspotClassesActivate(*runtime);
    if (SUCCEEDED(initialised)) runtime->roUninitialize();
  });
  worker.join();
  EXPECT_FALSE(activates);
}

}  // namespace
}  // namespace qlx::platform::win32::tethering
