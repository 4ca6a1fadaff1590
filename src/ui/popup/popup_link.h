#pragma once
// What the device list asks of the connections pop-up. The pop-up exists only from the last step of
// start-up on, while a monitor tick may run earlier (a hidden start runs one), so every question
// first asks whether it exists.
namespace qlx::ui {
class Program;
}

namespace qlx::ui {

bool PopupShown(Program& app);
// The pop-up's rows follow the list: rebuild them now, unless the pop-up is refreshing itself (it then
// rebuilds once the pass is over) or is not there yet.
void RefreshPopupAfterPass(Program& app);
// Frees every row of the pop-up (the access point stopped).
void ClearPopupRows(Program& app);

}  // namespace qlx::ui
