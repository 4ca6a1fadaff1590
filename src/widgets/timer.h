#pragma once
// A window timer: onTimer runs on the user-interface thread every Interval milliseconds while Enabled.
// A timer starts disabled. Changing the interval or re-enabling restarts the period. A tick never runs
// inside another tick of the same timer (a handler that lets pending messages run is not re-entered).
#include <functional>
#include <string>

#include "widgets/component.h"

namespace qlx::widgets {

class Timer : public FormComponent {
 public:
  Timer(Form& owner, std::string name, unsigned intervalMs = 1000);

  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned intervalMs);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Whether the timer is counting: enabled, with an interval and a handler.
  bool Running() const { return enabled_ && interval_ > 0 && static_cast<bool>(onTimer); }

  std::function<void()> onTimer;

  // Backend notification: the period elapsed.
  void NotifyElapsed();

 private:
  unsigned interval_;
  bool enabled_ = false;
  bool ticking_ = false;
};

}  // namespace qlx::widgets
