#pragma once
// Whether the main window's start-up answers (the status and the adapter list) are in yet, and what
// the user or another program asked of the window before they were. The window is drawn and answers
// messages while the first console commands run; a request that would run commands of its own, show
// the window or end the program waits until the answers are in, and then runs once.
#include <vector>

namespace qlx::ui {

enum class StartupRequest {
  HandOver,  // a second start of the program clicked the hand-over button
  Restore,   // the tray icon's double-click or its menu's "Show"
  Close,     // the close box
  Exit,      // the tray menu's "Exit", or another program's exit request
};

class StartupProgress {
 public:
  bool Pending() const { return pending_; }

  // Before the answers are in: keeps the request (a repeat of one already kept adds nothing) and
  // answers true, so the caller leaves it for later. Afterwards: false, and the caller goes on.
  bool Hold(StartupRequest request);

  // The answers are in: the kept requests, in the order they first came, each once. Later calls
  // return nothing.
  std::vector<StartupRequest> Finish();

 private:
  bool pending_ = true;
  std::vector<StartupRequest> held_;
};

}  // namespace qlx::ui
