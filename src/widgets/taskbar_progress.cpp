/*
 * Keeps the marquee flag and passes each real change through Forward, returning its result; a
 * repeat succeeds at once.
 */
#include "widgets/taskbar_progress.h"

namespace qlx::widgets {

TaskbarProgress::TaskbarProgress(Form& owner, std::string name) : FormComponent(owner, std::move(name)) {}

bool TaskbarProgress::SetMarquee(bool on) {
  if (marquee_ == on) return true;
  marquee_ = on;
  return Forward(Aspect::Marquee);
}

}  // namespace qlx::widgets
