#pragma once
// The connections pop-up next to the taskbar: the connected devices with their type pictures, a
// refresh button and a link back to the main window. It opens on a click on the tray icon, closes as
// soon as it loses the focus, and is created once and shown and hidden for the whole run.
//
// What other windows use:
//   Created()         the pop-up's creation has run; only then may its texts be touched
//   Refreshing()      its refresh button runs a discovery pass, which then leaves the rows alone
//   the reopen guard  the tray click's toggle: armed by the opener, disarmed one second after the
//                     pop-up lost the focus (tmr1), so the click that closed it does not open it again
//   frm.btn1Click()   the refresh at the end of a discovery pass; frm.ShowRows(rows) for given rows
//   Group.ClearRows() frees every row (the access point stopped)
//   ShowAccessPointState()  "AP stopped" (frm.lbl3) as the main window's status check last found
//                     the access point; the pop-up also takes it at its creation and at every show
#include <string>

#include "ui/popup/popup_rows.h"
#include "ui/popup/tframe10.h"
#include "widgets/widgets.h"

namespace qlx::ui {
class Program;
}

namespace qlx::ui {

class TForm9 : public widgets::Form {
 public:
  explicit TForm9(Program& app);
  ~TForm9() override;

  Program& Owner() { return app_; }

  // Runs once, right after the window is made (in the program's fixed window order).
  void FormCreate();
  // Places the pop-up next to the taskbar, near the press on the tray icon; refreshes the rows while
  // the monitor is not polling.
  void FormShow();
  void FormActivate();
  // Lost the focus (a click elsewhere, the tray icon included): hides and starts the reopen guard.
  void FormDeactivate();
  void FormMouseWheel(int delta);
  // Shows "AP stopped" exactly while the main window's last status check found the access point
  // stopped; before any check the notice stays hidden.
  void ShowAccessPointState();
  void lbl1Click();
  void lbl1MouseEnter();
  void lbl1MouseLeave();
  void tmr1Timer();

  // ---- state, as the other windows read it ---------------------------------------------------------
  bool Created() const { return created_; }
  bool Refreshing() const { return refreshing_; }
  bool ReopenGuarded() const { return reopenGuard_; }
  void ArmReopenGuard() { reopenGuard_ = true; }
  void DisarmReopenGuard() { reopenGuard_ = false; }
  // The refresh button's left without a scroll bar, and the scroll bar's width.
  int RefreshButtonLeft() const { return refreshButtonLeft_; }
  int ScrollBarWidth() const { return scrollBarWidth_; }
  // The system icon library the device pictures come from; empty: the program's own pictures.
  const std::string& SystemIconLibrary() const { return systemIconLibrary_; }

  // The rows; made before the frame so that they are freed while it still exists.
  TGroup Group;

  // ---- controls -----------------------------------------------------------------------------------
  TFrame10 frm{*this, "frm"};
  widgets::Picture img1{*this, "img1"};  // the separator line
  widgets::Label lbl1{*this, "lbl1"};    // the link back to the main window
  widgets::Timer tmr1{*this, "tmr1", 1000};  // the reopen guard
  // Never shown; the opener hides the taskbar button through it.
  widgets::TrayIcon cltrycn1{*this, "cltrycn1"};

 private:
  // The frame's refresh button marks the pass it runs as its own.
  friend class TFrame10;

  Program& app_;
  bool created_ = false;
  bool refreshing_ = false;
  bool reopenGuard_ = false;
  int refreshButtonLeft_ = 0;
  int scrollBarWidth_ = 0;
  std::string systemIconLibrary_;
};

}  // namespace qlx::ui
