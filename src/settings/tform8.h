#pragma once
// The download window: the newest released version and the link to the home page.
#include "widgets/widgets.h"

namespace qlx::app {
class App;
}

namespace qlx::ui {

class TForm8 : public widgets::Form {
 public:
  explicit TForm8(app::App& app);
  ~TForm8() override;

  // Runs once, right after the window is made (in the program's fixed window order).
  void FormCreate();

  widgets::Label lbl1{*this, "lbl1"};  // "Quillox v" and the version found
  widgets::Label lbl2{*this, "lbl2"};  // the link to the home page

  // Centring the version and opening the home page arrive with the new-version check; until then
  // these handlers do nothing.
  void FormShow();
  void lbl2Click();

 private:
  app::App& app_;
};

}  // namespace qlx::ui
