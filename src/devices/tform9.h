#pragma once
// The connections pop-up next to the taskbar: the connected devices with their type pictures.
#include "widgets/widgets.h"

namespace qlx::app {
class App;
}

namespace qlx::ui {

class TForm9 : public widgets::Form {
 public:
  explicit TForm9(app::App& app);
  ~TForm9() override;

  // Runs once, right after the window is made (in the program's fixed window order).
  void FormCreate();

  widgets::Timer tmr1{*this, "tmr1", 1000};  // the reopen guard

 private:
  app::App& app_;
};

}  // namespace qlx::ui
