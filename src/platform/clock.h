#pragma once
// Time as the program waits on it: real on Windows and Linux, virtual in tests.
#include <cstdint>

namespace qlx::platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds from an arbitrary start; never goes back.
  virtual std::uint64_t NowMs() = 0;
  virtual void SleepMs(std::uint32_t ms) = 0;
};

}  // namespace qlx::platform
