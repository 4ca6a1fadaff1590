/*
 * Real time for native runs: NowMs reads the steady clock, which never goes back when the wall
 * clock is changed, and SleepMs blocks the calling thread for the whole interval.
 */
#pragma once
#include <chrono>
#include <thread>

#include "platform/clock.h"

namespace qlx::platform {

class SteadyClock final : public Clock {
 public:
  std::uint64_t NowMs() override {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
  }
  void SleepMs(std::uint32_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

}  // namespace qlx::platform
