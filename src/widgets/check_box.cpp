/*
 * Check box and radio button state: setters skip unchanged values, and a click changes the checked
 * state before Control::NotifyClicked runs onClick, so the handler sees the new state.
 */
#include "widgets/check_box.h"

namespace qlx::widgets {

CheckableControl::CheckableControl(Control& parent, std::string name, Rect designBounds)
    : Control(parent, std::move(name)) {
  // designBounds gives each kind its default size, for example 97 by 17 for a check box.
  SetBounds(designBounds);
}

void CheckableControl::SetCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Forward(Aspect::Caption);
}

void CheckableControl::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  Forward(Aspect::Checked);
}

CheckBox::CheckBox(Control& parent, std::string name) : CheckableControl(parent, std::move(name), {0, 0, 97, 17}) {}

bool CheckBox::NotifyClicked() {
  SetChecked(!Checked());
  return Control::NotifyClicked();
}

RadioButton::RadioButton(Control& parent, std::string name)
    : CheckableControl(parent, std::move(name), {0, 0, 113, 17}) {}

void RadioButton::SetChecked(bool checked) {
  const bool wasChecked = Checked();
  CheckableControl::SetChecked(checked);
  // Only a fresh check walks the siblings; each recursive SetChecked(false) returns here at once,
  // so the walk never recurses further.
  if (!checked || wasChecked || !Parent()) return;
  for (Control* sibling : Parent()->Children()) {
    auto* other = dynamic_cast<RadioButton*>(sibling);
    if (other && other != this) other->SetChecked(false);
  }
}

bool RadioButton::NotifyClicked() {
  if (Checked()) return true;
  SetChecked(true);
  return Control::NotifyClicked();
}

}  // namespace qlx::widgets
