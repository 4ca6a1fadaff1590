#pragma once
// The sleep-mode information window, shown when sleep mode is switched on.
#include "widgets/widgets.h"

namespace qlx::ui {
class Program;
}

namespace qlx::ui {

class TForm7 : public widgets::Form {
 public:
  explicit TForm7(Program& app);
  ~TForm7() override;

  // Runs once, right after the window is made (in the program's fixed window order).
  void FormCreate();

  widgets::Label lbl1{*this, "lbl1"};
  widgets::CheckBox chk1{*this, "chk1"};  // do not show this information again
  widgets::Button btn1{*this, "btn1"};    // OK

  // The texts in the program's language; the check box keeps its state between showings.
  void FormShow();
  // However the window closes, a ticked box is remembered ("InfoMode"), never unticked.
  void FormClose(widgets::CloseAction& action);
  void btn1Click();

 private:
  Program& app_;
};

}  // namespace qlx::ui
