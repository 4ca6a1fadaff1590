#pragma once
// A check box and a radio button. A click toggles the box (or checks the radio button, unchecking the
// other radio buttons of the same parent) and then fires onClick. Captions may hold line breaks.
#include <string>

#include "widgets/control.h"

namespace qlx::widgets {

// What the two have in common: a caption and a checked state.
class CheckableControl : public Control {
 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  bool Checked() const { return checked_; }
  virtual void SetChecked(bool checked);

  bool CanFocus() const override { return true; }

 protected:
  CheckableControl(Control& parent, std::string name, Rect designBounds);

 private:
  std::string caption_;
  bool checked_ = false;
};

class CheckBox : public CheckableControl {
 public:
  CheckBox(Control& parent, std::string name);

  bool NotifyClicked() override;
};

class RadioButton : public CheckableControl {
 public:
  RadioButton(Control& parent, std::string name);

  // Checking one unchecks the other radio buttons of the same parent.
  void SetChecked(bool checked) override;
  // A click on a checked radio button changes nothing and fires nothing.
  bool NotifyClicked() override;
};

}  // namespace qlx::widgets
