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

  // A white band across the top holds the picture and the two texts.
  widgets::Panel pnl1{*this, "pnl1"};
  widgets::Picture img1{pnl1, "img1"};
  widgets::Label lbl1{pnl1, "lbl1"};  // the countdown text
  widgets::Label lbl2{pnl1, "lbl2"};  // the note that a returning device cancels the action
  widgets::Button btnShutdown{*this, "btnShutdown"};
  widgets::Button btnCancel{*this, "btnCancel"};
  widgets::Timer tmr1{*this, "tmr1", 1000};

  // Seconds left; the countdown starts at 60 each time the window is shown.
  int CountdownSeconds = 60;
  // True while the program itself closes the window (the action started, or a device came back), so
  // that closing it does not cancel sleep mode.
  bool CountdownClosedByProgram = false;

  // The countdown and the action arrive with sleep mode; until then these handlers do nothing.
  void FormShow();
  void tmr1Timer();
  void btnShutdownClick();
  void btnCancelClick();
  void FormClose(widgets::CloseAction& action);

 private:
  app::App& app_;
};

}  // namespace qlx::ui
