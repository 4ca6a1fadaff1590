/*
 * A push button whose setters tell the peer only about real changes, and whose click hands any
 * modal result to its form.
 */
#include "widgets/button.h"

#include "widgets/form.h"

namespace qlx::widgets {

Button::Button(Control& parent, std::string name) : Control(parent, std::move(name)) {
  SetBounds({0, 0, 75, 25});
}

void Button::SetCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Forward(Aspect::Caption);
}

void Button::SetDefault(bool isDefault) {
  if (default_ == isDefault) return;
  default_ = isDefault;
  Forward(Aspect::Style);
}

void Button::SetCancel(bool isCancel) { cancel_ = isCancel; }

bool Button::NotifyClicked() {
  // onClick runs first and the modal result is read afterwards, so a handler can still change it
  // before the form gets it.
  Control::NotifyClicked();
  if (modalResult_ != ModalResult::None) OwnerForm().SetModalResult(modalResult_);
  return true;
}

}  // namespace qlx::widgets
