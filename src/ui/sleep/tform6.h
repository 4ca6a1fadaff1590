#pragma once
// The sleep-mode countdown: the last seconds before the PC shuts down or hibernates.
#include "widgets/widgets.h"

namespace qlx::ui {
class Program;
}

namespace qlx::ui {

class TForm6 : public widgets::Form {
 public:
  explicit TForm6(Program& app);
  ~TForm6() override;

  // Runs once, right after the window is made (in the program's fixed window order).
  void FormCreate();

  // A white band across the top holds the picture and the two texts.
  widgets::Panel pnl1{*this, "pnl1"};
  widgets::Picture img1{pnl1, "img1"};
  widgets::Label lbl1{pnl1, "lbl1"};  // the countdown text
  widgets::Label lbl2{pnl1, "lbl2"};  // the note that a returning device cancels the action
  widgets::Button btnShutdown{*this, "btnShutdown"};
  widgets::Button btnCancel{*this, "btnCancel"};
  widgets::Timer tmr1{*this, "tmr1", 1000};

  // Showing starts the countdown at 60 seconds by the program's clock; each tick (once a second) shows
  // the seconds that remain and runs the action once the minute has passed. The seconds left and
  // whether the program itself closes the window live in sleep mode's object.
  void FormShow();
  void tmr1Timer();
  void btnShutdownClick();
  void btnCancelClick();
  // Closing by the user (cancel, the close box) ends sleep mode and brings the main window back.
  void FormClose(widgets::CloseAction& action);

 private:
  // The countdown text and the buttons in the program's language, the action read anew.
  void ShowTexts(bool firstMinute);

  Program& app_;
};

}  // namespace qlx::ui
