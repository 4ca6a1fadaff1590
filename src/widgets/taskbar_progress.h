#pragma once
// The busy indicator on the program's taskbar button (an indeterminate, "marquee" progress).
#include <string>

#include "widgets/component.h"

namespace qlx::widgets {

class TaskbarProgress : public FormComponent {
 public:
  TaskbarProgress(Form& owner, std::string name);

  bool Marquee() const { return marquee_; }
  // False when the shell did not take the change (no taskbar button to show it on).
  bool SetMarquee(bool on);

 private:
  bool marquee_ = false;
};

}  // namespace qlx::widgets
