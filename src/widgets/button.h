#pragma once
// A push button. Default: Enter anywhere in the form presses it; Cancel: Escape presses it. A modal
// result other than None ends the form's modal loop with that result after onClick.
//
// On Windows the button's window class is "TButton" (a copy of the system's button class), so another
// process can find it by class and caption.
#include <string>

#include "widgets/backend.h"
#include "widgets/control.h"

namespace qlx::widgets {

class Button : public Control {
 public:
  Button(Control& parent, std::string name);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  bool Default() const { return default_; }
  void SetDefault(bool isDefault);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool isCancel);
  ModalResult GetModalResult() const { return modalResult_; }
  void SetModalResult(ModalResult result) { modalResult_ = result; }

  bool CanFocus() const override { return true; }
  bool NotifyClicked() override;

 private:
  std::string caption_;
  bool default_ = false;
  bool cancel_ = false;
  ModalResult modalResult_ = ModalResult::None;
};

}  // namespace qlx::widgets
