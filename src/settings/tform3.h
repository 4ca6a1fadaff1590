#pragma once
// The settings dialog: network name and key, the options, the language and the About page.
#include "widgets/widgets.h"

namespace qlx::app {
class App;
}

namespace qlx::ui {

class TForm3 : public widgets::Form {
 public:
  explicit TForm3(app::App& app);
  ~TForm3() override;

  // Runs once, right after the window is made (in the program's fixed window order).
  void FormCreate();

  widgets::PageControl pgc1{*this, "pgc1"};
  widgets::TabSheet ts1{pgc1, "ts1"};  // General
  widgets::TabSheet ts2{pgc1, "ts2"};  // About
  widgets::GroupBox grp1{ts1, "grp1"};
  widgets::Edit edt1{grp1, "edt1"};  // network name
  widgets::Edit edt2{grp1, "edt2"};  // key
  widgets::Edit edt3{grp1, "edt3"};  // key again
  // Live option values other windows read.
  widgets::CheckBox chk2{ts1, "chk2"};  // show connected devices
  widgets::CheckBox chk3{ts1, "chk3"};  // auto-update of the network status
  widgets::CheckBox chk4{ts1, "chk4"};  // start the access point at program start
  widgets::CheckBox chk6{ts1, "chk6"};  // sound notification
  widgets::ComboBox cbb2{ts1, "cbb2"};  // sleep action: 0 shut down, otherwise hibernate

 private:
  app::App& app_;
};

}  // namespace qlx::ui
