/*
 * Defines six main-window handlers, from ConDev to Editname1Click; each body does nothing.
 */
#include "ui/main_window/tform1.h"

namespace qlx::ui {

void TForm1::ConDev() {}
void TForm1::tmr1Timer() {}
void TForm1::img1Click() {}
void TForm1::lv1Click() {}
void TForm1::pm1Popup() {}
void TForm1::Editname1Click() {}

}  // namespace qlx::ui
