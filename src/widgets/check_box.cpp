#include "widgets/check_box.h"

namespace qlx::widgets {

CheckBox::CheckBox(Control& parent, std::string name) : Control(parent, std::move(name)) {
  SetBounds({0, 0, 97, 17});
}

void CheckBox::SetCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Forward(Aspect::Caption);
}

void CheckBox::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  Forward(Aspect::Checked);
}

bool CheckBox::NotifyClicked() {
  SetChecked(!checked_);
  return Control::NotifyClicked();
}

RadioButton::RadioButton(Control& parent, std::string name) : Control(parent, std::move(name)) {
  SetBounds({0, 0, 113, 17});
}

void RadioButton::SetCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Forward(Aspect::Caption);
}

void RadioButton::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  Forward(Aspect::Checked);
  if (!checked_ || !Parent()) return;
  for (Control* sibling : Parent()->Children()) {
    auto* other = dynamic_cast<RadioButton*>(sibling);
    if (other && other != this) other->SetChecked(false);
  }
}

bool RadioButton::NotifyClicked() {
  if (checked_) return true;
  SetChecked(true);
  return Control::NotifyClicked();
}

}  // namespace qlx::widgets
