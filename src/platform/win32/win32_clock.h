/*
 * Clock for Windows: milliseconds since the system started from GetTickCount64, and waiting
 * through the system's Sleep.
 */
#pragma once
#include <windows.h>

#include "platform/clock.h"

namespace qlx::platform::win32 {

class Win32Clock final : public platform::Clock {
 public:
  std::uint64_t NowMs() override { return GetTickCount64(); }
  void SleepMs(std::uint32_t ms) override { ::Sleep(ms); }
};

}  // namespace qlx::platform::win32
