/*
 * Gives the device-list code three pop-up actions, each doing nothing until the program holds a
 * TForm9.
 */
#include "ui/popup/popup_link.h"

#include "ui/program/program.h"
#include "ui/popup/tform9.h"

namespace qlx::ui {

bool PopupShown(Program& app) { return app.HasForm9() && app.Form9().Visible(); }

void RefreshPopupAfterPass(Program& app) {
  if (!app.HasForm9()) return;
  TForm9& popup = app.Form9();
  // Skipped during the pop-up's own refresh, which rebuilds the rows itself, and before FormCreate
  // has run.
  if (popup.Refreshing() || !popup.Created()) return;
  popup.frm.btn1Click();
}

void ClearPopupRows(Program& app) {
  if (app.HasForm9()) app.Form9().Group.ClearRows();
}

}  // namespace qlx::ui
