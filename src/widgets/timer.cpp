/*
 * Stores the interval and enabled flag, reports each real change through Forward, and runs onTimer
 * on elapsed notifications while Running.
 */
#include "widgets/timer.h"

namespace qlx::widgets {

Timer::Timer(Form& owner, std::string name, unsigned intervalMs)
    : FormComponent(owner, std::move(name)), interval_(intervalMs) {}

void Timer::SetInterval(unsigned intervalMs) {
  if (interval_ == intervalMs) return;
  interval_ = intervalMs;
  Forward(Aspect::Timer);
}

void Timer::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Forward(Aspect::Timer);
}

void Timer::NotifyElapsed() {
  if (!Running() || ticking_) return;
  ticking_ = true;
  // The guard clears ticking_ even if onTimer throws, so a nested NotifyElapsed is dropped but
  // later ticks still run.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{ticking_};
  onTimer();
}

}  // namespace qlx::widgets
