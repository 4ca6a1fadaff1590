// The device list's own handlers: a click, its context menu and the device dialog it opens.
#include "devices/device_monitor.h"
#include "ui/program/program.h"
#include "ui/device_dialog/tform5.h"
#include "ui/main_window/tform1.h"

namespace qlx::ui {

void TForm1::lv1Click() {
  lv1.SetFocus();
  // A row the user has just clicked is selected again after a rebuild only once the monitor has
  // captured it, so a click elsewhere in the list really clears the selection.
  app_.Devices().ClearSelection();
}

void TForm1::pm1Popup() { Editname1.SetVisible(lv1.SelectedCount() == 1); }

void TForm1::Editname1Click() {
  // The list and its selected row must not change under the dialog.
  tmr1.SetEnabled(false);
  app_.Form5().ShowModal();
  tmr1.SetEnabled(AutoUpdateOptionOn());
}

}  // namespace qlx::ui
