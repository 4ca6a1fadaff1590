/*
 * Lets the device code reach the connections pop-up; each function does nothing when the pop-up
 * window does not exist.
 */
#include "devices/discovery/popup_link.h"

#include "app/app.h"
#include "devices/tform9.h"

namespace qlx::devices {

bool PopupShown(app::App& app) { return app.HasForm9() && app.Form9().Visible(); }

void RefreshPopupAfterPass(app::App& app) {
  if (!app.HasForm9()) return;
  ui::TForm9& popup = app.Form9();
  // A pop-up that is already refreshing, or not yet built, is left alone.
  if (popup.PopupRefreshing || !popup.PopupCreated) return;
  popup.frm.btn1Click();
}

void ClearPopupRows(app::App& app) {
  if (app.HasForm9()) app.Form9().Group.ClearRows();
}

}  // namespace qlx::devices
