#pragma once
// A check box and a radio button. A click toggles the box (or checks the radio button, unchecking the
// other radio buttons of the same parent) and then fires onClick. Captions may hold line breaks.
#include <string>

#include "widgets/control.h"

namespace qlx::widgets {

class CheckBox : public Control {
 public:
  CheckBox(Control& parent, std::string name);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

  bool CanFocus() const override { return true; }
  bool NotifyClicked() override;

 private:
  std::string caption_;
  bool checked_ = false;
};

class RadioButton : public Control {
 public:
  RadioButton(Control& parent, std::string name);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  bool Checked() const { return checked_; }
  // Checking one unchecks the other radio buttons of the same parent.
  void SetChecked(bool checked);

  bool CanFocus() const override { return true; }
  // A click on a checked radio button changes nothing and fires nothing.
  bool NotifyClicked() override;

 private:
  std::string caption_;
  bool checked_ = false;
};

}  // namespace qlx::widgets
