#pragma once
// Time for headless window tests. It is the program's clock (NowMs, SleepMs) and drives the window
// timers: Advance moves time forward and fires every timer that comes due on the way, in time order,
// as an idle message loop would. Sleeping moves time without firing anything (a sleeping thread runs no
// handlers); timers that came due meanwhile fire once at the next Advance or pending-message run, as
// Windows merges missed ticks.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/clock.h"

namespace qlx::widgets {
class Timer;
}

namespace qlx::testing {

class VirtualClock final : public platform::Clock {
 public:
  std::uint64_t NowMs() override { return now_; }
  void SleepMs(std::uint32_t ms) override { now_ += ms; }

  void Advance(std::uint64_t ms);
  // Fires, once each, the timers whose time has come.
  void FireDueTimers();
  std::uint64_t TicksFired() const { return ticksFired_; }

  // How a due timer's tick reaches it; by default it is handed straight to the timer. The headless
  // backend routes ticks through its own delivery, as timer messages pass the window procedure.
  void SetTickDelivery(std::function<void(widgets::Timer&)> deliver) { deliver_ = std::move(deliver); }

  // The headless timer peers keep the schedule here.
  void Arm(widgets::Timer& timer);
  void Disarm(widgets::Timer& timer);
  bool IsArmed(const widgets::Timer& timer) const;

 private:
  struct Entry {
    widgets::Timer* timer;
    std::uint64_t due;
    std::uint64_t order;
  };
  Entry* NextDue(std::uint64_t until);
  void Fire(Entry& entry);

  std::uint64_t now_ = 0;
  std::uint64_t nextOrder_ = 0;
  std::uint64_t ticksFired_ = 0;
  std::vector<Entry> entries_;
  std::function<void(widgets::Timer&)> deliver_;
};

}  // namespace qlx::testing
