#pragma once
// Sleep mode as the main window and the countdown window meet it: the monitor's tick while sleep mode
// is on, and the end of sleep mode by the user's cancel.
namespace qlx::ui {
class Program;
}

namespace qlx::ui {

// One monitor tick while the sleep-mode toggle is down: counts the clients, keeps the window in the
// tray with a hint naming the action and the count, opens the countdown when nobody is left and
// closes it when somebody comes back; turns sleep mode off when the network is not running.
void RunSleepPoll(Program& app);

// The user cancelled the countdown (or closed it): sleep mode goes off, the status and the list are
// refreshed, and the main window comes back from the tray.
void EndSleepMode(Program& app);

}  // namespace qlx::ui
