#pragma once
// The settings dialog: network name and key, the options, the language and the About page.
//
// Besides being an editor, its option controls are the program's live option values: the settings
// file is loaded into them at start-up, and the other windows read chk2 (device list), chk3
// (auto-update), chk4 (start the access point at program start), chk6 (sound) and cbb2 (sleep action)
// directly. The network step of Apply reads the name edt1 and the key edt2.
#include "widgets/widgets.h"

namespace qlx::app {
class App;
}

namespace qlx::ui {

struct DialogOptions;

class TForm3 : public widgets::Form {
 public:
  explicit TForm3(app::App& app);
  ~TForm3() override;

  // Runs once, right after the window is made (in the program's fixed window order): loads the stored
  // options into the controls, which lays out the main window and sets its monitor timer, then
  // works out how far the main window moves when its device list is shown or hidden.
  void FormCreate();

  // Fills the options from the settings file and applies their immediate effects.
  void LoadSet();

  // Immediate effects of the options.
  void chk1Click();  // show the key in clear or masked
  void chk2Click();  // the main window's list or compact layout
  void chk3Click();  // auto-update: the main window's refresh button only shows without it
  void btnCloseClick();
  // Closing without OK puts every option back to its stored value, which also restarts the main
  // window's monitor as auto-update says.
  void FormClose();

  // ---- controls -----------------------------------------------------------------------------------
  widgets::PageControl pgc1{*this, "pgc1"};
  widgets::TabSheet ts1{pgc1, "ts1"};  // General
  widgets::TabSheet ts2{pgc1, "ts2"};  // About

  widgets::GroupBox grp1{ts1, "grp1"};
  widgets::Label lbl1{grp1, "lbl1"};
  widgets::Edit edt1{grp1, "edt1"};  // network name, without the fixed prefix
  widgets::Label lbl2{grp1, "lbl2"};
  widgets::Edit edt2{grp1, "edt2"};  // key
  widgets::Label lbl3{grp1, "lbl3"};
  widgets::Edit edt3{grp1, "edt3"};  // key again
  // "!" markers right of the fields: visible means the field is not acceptable.
  widgets::Label lbl6{grp1, "lbl6"};
  widgets::Label lbl7{grp1, "lbl7"};
  widgets::Label lbl8{grp1, "lbl8"};
  widgets::Label lbl5{grp1, "lbl5"};  // the key and its confirmation differ
  widgets::CheckBox chk1{grp1, "chk1"};  // show the key

  widgets::CheckBox chk5{ts1, "chk5"};  // run with Windows
  widgets::RadioButton rb1{ts1, "rb1"};  // ... shown
  widgets::RadioButton rb2{ts1, "rb2"};  // ... hidden in the tray
  widgets::Label lbl20{ts1, "lbl20"};
  widgets::ComboBox cbb2{ts1, "cbb2"};  // sleep action: 0 shut down, otherwise hibernate
  widgets::Label lbl4{ts1, "lbl4"};
  widgets::ComboBox cbb1{ts1, "cbb1"};  // language
  widgets::CheckBox chk2{ts1, "chk2"};  // show connected devices
  widgets::CheckBox chk4{ts1, "chk4"};  // start the access point at program start
  widgets::CheckBox chk3{ts1, "chk3"};  // auto-update of the network status
  widgets::CheckBox chk6{ts1, "chk6"};  // sound notification

  widgets::Label lbl10{ts2, "lbl10"};  // product name and version
  widgets::Label lbl21{ts2, "lbl21"};  // home page link

  widgets::SpeedButton btn1{*this, "btn1"};  // check for a new version; stays down while it runs
  widgets::Button btnOK{*this, "btnOK"};
  widgets::Button btnClose{*this, "btnClose"};
  widgets::Button btnApply{*this, "btnApply"};

  // ---- state ----------------------------------------------------------------------------------------
  // Whether the start-up entry was last set to show the window (rb1) rather than hide it in the tray.
  bool NoMinimizeApplied = true;
  // Set by OK once its Apply was accepted; OK comes with the dialog's Apply work.
  bool OkPressed = false;

 private:
  void ApplyDesign();
  void SetFixedProperties();
  void SetTexts();
  void WireEvents();
  // Puts the options into the controls and applies their immediate effects.
  void ApplyOptions(const DialogOptions& options);
  void ApplyHiddenAutoRun(bool hidden);

  app::App& app_;
};

}  // namespace qlx::ui
