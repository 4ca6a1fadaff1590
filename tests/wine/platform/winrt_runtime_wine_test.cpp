// The WinRT runtime as the program finds it at run time, and the Mobile hotspot's classes, which a
// system without them does not have.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
  // The test prefix registers the simulator's tethering DLL for the hotspot's classes; its state
  // makes this a system without them (an older Windows), as Wine alone is.
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring statePath =
      std::wstring(temp) + L"qlx-no-hotspot-" + std::to_wstring(GetCurrentProcessId()) + L".state";
  {
    std::ofstream(std::filesystem::path(statePath), std::ios::binary) << "hotspot-classes: absent\n";
  }
  SetEnvironmentVariableW(L"HOSTSIM_STATE", statePath.c_str());
  // As the engine asks: on a thread of its own, in the multithreaded apartment.
  bool activates = true;
  std::thread worker([&] {
    const HRESULT initialised = runtime->roInitialize(RO_INIT_MULTITHREADED);
    activates = MobileHotspotClassesActivate(*runtime);
    if (SUCCEEDED(initialised)) runtime->roUninitialize();
  });
  worker.join();
  SetEnvironmentVariableW(L"HOSTSIM_STATE", nullptr);
  DeleteFileW(statePath.c_str());
  DeleteFileW((statePath + L".lock").c_str());
  EXPECT_FALSE(activates);
}

}  // namespace
}  // namespace qlx::platform::win32::tethering
