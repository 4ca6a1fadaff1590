#pragma once
// The settings dialog: network name and key, the options, the start with Windows, the language, the
// new-version check and the About page.
//
// Besides being an editor, its option controls are the program's live option values: the settings
// file is loaded into them at start-up, and the other windows read chk2 (device list), chk3
// (auto-update), chk4 (start the access point at program start), chk6 (sound) and cbb2 (sleep action)
// directly. The network step of Apply reads the name edt1 and the key edt2.
//
// The rules live in objects of their own (settings/fields, settings/apply, settings/autorun,
// settings/version); the handlers here call them and draw what they decide.
#include <memory>
#include <string>

#include "widgets/widgets.h"

namespace qlx::ui {
class Program;
}

namespace qlx::settings {
class StartupEntry;
class VersionCheck;
}  // namespace qlx::settings

namespace qlx::ui {

struct DialogOptions;

class TForm3 : public widgets::Form {
 public:
  explicit TForm3(Program& app);
  ~TForm3() override;

  // Runs once, right after the window is made (in the program's fixed window order): loads the stored
  // options into the controls, which lays out the main window and sets its monitor timer, then
  // works out how far the main window moves when its device list is shown or hidden.
  void FormCreate();
  // Each showing: the current name and key from the system, and markers only where they belong.
  void FormShow();
  // Closing without OK puts every option back to its stored value, which also restarts the main
  // window's monitor as auto-update says.
  void FormClose();
  // Releasing Alt shows the accelerator underlines: the buttons are repainted once per showing.
  void FormKeyUp(int key);

  // Fills the options from the settings file and applies their immediate effects.
  void LoadSet();
  // Switches the input to the US English layout: the key is typed in Latin letters and digits.
  void KeyLang();
  // Each removes the first character outside its set from the field (keeping the caret) and answers
  // false, or answers true when the whole text is in the set.
  bool CheckSsidText(widgets::Edit& field);
  bool CheckKeyText(widgets::Edit& field);

  // Field editing.
  void edt1Click();
  void edt2Click();
  void edt3Click();
  void edt1Exit();
  void edt2Exit();
  void edt3Exit();
  void edt1KeyPress(char32_t& key);
  void edt2KeyPress(char32_t& key);
  void edt3KeyPress(char32_t& key);
  void edt1KeyUp();
  void edt2KeyUp();
  void edt3KeyUp();
  // A click on the group box, a label in it or the General page ends the editing of a field.
  void grp1Click();

  // Immediate effects of the options.
  void chk1Click();  // show the key in clear or masked
  void chk2Click();  // the main window's list or compact layout
  void chk3Click();  // auto-update: the main window's refresh button only shows without it
  void chk5Click();  // the start mode choice only counts while the start with Windows is ticked

  // Start with Windows: the dialog's view of the machine-wide start-up list.
  void CheckAutoRun();
  void RunWithWindows();
  void RefuseUnprotectedAutoRun();

  void btnApplyClick();
  void btnOKClick();
  void btnCloseClick();

  // The new-version check and the home page link.
  void btn1Click();
  void lbl21Click();

  // Whether the start with Windows was last loaded or applied with the window shown (rb1).
  bool NoMinimizeApplied() const;
  // Whether the start-up entry existed at the last check, or was last added by Apply.
  bool AutoRunApplied() const;
  // Whether the last Apply found every field acceptable.
  bool SettingsAccepted() const { return settingsAccepted_; }
  // The address of the product's home page: the settings file may name another one.
  std::string HomePageAddress() const;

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
  widgets::Label lbl11{ts2, "lbl11"};  // what the program does
  widgets::Picture img1{ts2, "img1"};
  widgets::Label lbl21{ts2, "lbl21"};  // home page link

  widgets::SpeedButton btn1{*this, "btn1"};  // check for a new version; stays down while it runs
  widgets::Button btnOK{*this, "btnOK"};
  widgets::Button btnClose{*this, "btnClose"};
  widgets::Button btnApply{*this, "btnApply"};

 private:
  void ApplyDesign();
  void SetFixedProperties();
  void SetTexts();
  void WireEvents();
  // Puts the options into the controls and applies their immediate effects.
  void ApplyOptions(const DialogOptions& options);
  void ApplyHiddenAutoRun(bool hidden);

  // Field editing shared by the three fields.
  void EnterField(widgets::Edit& field);
  void LeaveField(widgets::Edit& field, widgets::Label& marker);
  void ShowNormalLook(widgets::Edit& field);
  // After a key in a key field: the mismatch marker follows the two texts.
  void ShowKeyMismatch();
  bool CheckField(widgets::Edit& field, bool keySet);

  // Apply's guarded block; true when the fields were accepted.
  bool ApplyFields();
  void ApplyLanguageChange();

  Program& app_;
  std::unique_ptr<settings::StartupEntry> startup_;
  std::unique_ptr<settings::VersionCheck> versionCheck_;
  bool okPressed_ = false;
  bool settingsAccepted_ = false;
  bool dialogAltRepainted_ = false;
};

}  // namespace qlx::ui
