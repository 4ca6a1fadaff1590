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

  widgets::Label lbl1{*this, "lbl1"};
  widgets::Label lbl2{*this, "lbl2"};

 private:
  app::App& app_;
};

}  // namespace qlx::ui
