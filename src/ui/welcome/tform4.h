#pragma once
// The welcome window: greets the user on the first start while the network has no name yet.
#include "widgets/widgets.h"

namespace qlx::ui {
class Program;
}

namespace qlx::ui {

class TForm4 : public widgets::Form {
 public:
  explicit TForm4(Program& app);
  ~TForm4() override;

  // Runs once, right after the window is made (in the program's fixed window order).
  void FormCreate();
  void FormShow();

  widgets::Label lbl1{*this, "lbl1"};
  widgets::Button btn1{*this, "btn1"};  // Go to setting
  widgets::Button btn2{*this, "btn2"};  // Later ...

  // "Go to setting" closes with the choice to open the settings dialog (also shown in the main
  // window's lbl6); "Later ..." and the close button just close.
  void btn1Click();
  void btn2Click();
  // Whether the last showing ended with "Go to setting".
  bool GoToSettingsChosen() const { return goToSettings_; }

 private:
  Program& app_;
  bool goToSettings_ = false;
};

}  // namespace qlx::ui
