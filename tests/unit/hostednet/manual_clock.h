#pragma once
// A clock that only moves when the code under test sleeps, so bounded waits run instantly and their
// bounds can be checked exactly.
#include <cstdint>

#include "platform/clock.h"

namespace qlx::testing {

class ManualClock final : public platform::Clock {
 public:
  std::uint64_t NowMs() override { return nowMs_; }
  void SleepMs(std::uint32_t ms) override {
    nowMs_ += ms;
    ++sleeps_;
  }
  int sleeps() const { return sleeps_; }

 private:
  std::uint64_t nowMs_ = 1'000'000;
  int sleeps_ = 0;
};

}  // namespace qlx::testing
