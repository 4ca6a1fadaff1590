#pragma once
// The device dialog: the name and type of a connected device.
#include "widgets/widgets.h"

namespace qlx::app {
class App;
}

namespace qlx::ui {

class TForm5 : public widgets::Form {
 public:
  explicit TForm5(app::App& app);
  ~TForm5() override;

  // Runs once, right after the window is made (in the program's fixed window order).
  void FormCreate();

  widgets::Edit edt1{*this, "edt1"};
  widgets::ComboBox cbb1{*this, "cbb1"};
  widgets::Button btn1{*this, "btn1"};

 private:
  app::App& app_;
};

}  // namespace qlx::ui
