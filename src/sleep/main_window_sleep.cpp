#include "ui/main_window/tform1.h"

namespace qlx::ui {

// Sleep mode comes with its own issue; until then the toggle does nothing of its own.
void TForm1::btnchkClick() {}

}  // namespace qlx::ui
