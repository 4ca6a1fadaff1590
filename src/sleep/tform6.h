#pragma once
// The sleep-mode countdown: the last seconds before the PC shuts down or hibernates.
#include "widgets/widgets.h"

namespace qlx::app {
class App;
}

namespace qlx::ui {

class TForm6 : public widgets::Form {
 public:
  explicit TForm6(app::App& app);
  ~TForm6() override;

  // Runs once, right after the window is made (in the program's fixed window order).
  void FormCreate();

  widgets::Timer tmr1{*this, "tmr1", 1000};

 private:
  app::App& app_;
};

}  // namespace qlx::ui
