/*
 * Keeps armed timers as entries holding a due time in virtual milliseconds and an order number,
 * and only Advance moves the clock forward. Advance fires due entries earliest first, breaking
 * ties by order, and each firing reschedules its entry one interval later. FireDueTimers fires
 * what is due at the present time, once each. Ticks go through deliver_ when it is set and
 * otherwise call NotifyElapsed directly.
 */
#include "support/widgets_virtual_clock.h"

#include <algorithm>

#include "widgets/timer.h"

namespace qlx::testing {

void VirtualClock::Arm(widgets::Timer& timer) {
  Disarm(timer);
  // Disarming first keeps at most one entry per timer, so re-arming restarts the countdown from
  // now_.
  entries_.push_back({&timer, now_ + timer.Interval(), nextOrder_++});
}

void VirtualClock::Disarm(widgets::Timer& timer) {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.timer == &timer; }),
                 entries_.end());
}

bool VirtualClock::IsArmed(const widgets::Timer& timer) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.timer == &timer; });
}

VirtualClock::Entry* VirtualClock::NextDue(std::uint64_t until) {
  Entry* next = nullptr;
  for (auto& entry : entries_) {
    if (entry.due > until) continue;
    // Among entries due at the same time, the lower order number fires first, so the one armed or
    // last fired earlier goes first.
    if (!next || entry.due < next->due || (entry.due == next->due && entry.order < next->order)) next = &entry;
  }
  return next;
}

void VirtualClock::Fire(Entry& entry) {
  // Time jumps to the due time; max keeps it from moving back for an entry that was already
  // overdue.
  now_ = std::max(now_, entry.due);
  // The entry is rescheduled before its handler runs: interval 100 due at 100 becomes due at 200.
  entry.due = now_ + entry.timer->Interval();
  entry.order = nextOrder_++;
  widgets::Timer* timer = entry.timer;  // the entry may go away while the handler runs
  ++ticksFired_;
  if (deliver_) {
    deliver_(*timer);
  } else {
    timer->NotifyElapsed();
  }
}

void VirtualClock::Advance(std::uint64_t ms) {
  // With interval 100 and now_ 0, Advance(250) fires at 100 and 200, leaves now_ at 250 and the
  // next tick due at 300.
  const std::uint64_t target = now_ + ms;
  while (Entry* entry = NextDue(target)) Fire(*entry);
  // A handler that blocked past the target leaves ticks due; the loop runs them next, once each.
  if (now_ > target) FireDueTimers();
  now_ = std::max(now_, target);
}

void VirtualClock::FireDueTimers() {
  const std::uint64_t now = now_;
  // Due timers are gathered first because a handler may arm or disarm timers and reallocate
  // entries_; each is looked up again and fired only if it is still due, and firing moves it past
  // `now`, so each fires at most once per call.
  std::vector<widgets::Timer*> due;
  for (const auto& entry : entries_) {
    if (entry.due <= now) due.push_back(entry.timer);
  }
  for (widgets::Timer* timer : due) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.timer == timer; });
    if (it != entries_.end() && it->due <= now) Fire(*it);
  }
}

}  // namespace qlx::testing
