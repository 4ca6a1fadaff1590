#pragma once
// Sleep mode's decisions and state, apart from any window: what one monitor poll does while sleep
// mode is on, the 60-second countdown, and the action at its end. The main window's toggle says
// whether sleep mode is on; the windows draw what this object decides.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "texts/language.h"

namespace qlx::network {
class AccessPoint;
}

namespace qlx::sleep {

// The list's index 0 shuts down; every other index, and no selection, hibernates.
enum class SleepAction { Shutdown, Hibernate };
SleepAction SleepActionOf(int actionIndex);
// The console command of the action ("shutdown /p" powers off at once, "shutdown /h" hibernates).
std::string_view ActionCommand(SleepAction action);

// What the sleep-mode poll read and knows about the windows, for one tick.
struct SleepPollInput {
  bool infoWindowShown = false;   // the information window is open: the poll waits
  bool configured = false;        // the first-run setup is finished
  // The system answered the status question; a command that could not start or was stopped told
  // nothing.
  bool answered = true;
  bool running = false;           // the access point runs
  std::optional<int> clients;     // nothing when the answer carries no readable count
  bool soundOn = false;
  bool countdownShown = false;
};

struct SleepPollResult {
  enum class Kind {
    Wait,         // nothing to do this tick
    Release,      // setup unfinished: sleep mode goes off
    NetworkGone,  // the access point is not running: sleep mode goes off and the window comes back
    Counted,      // the clients were counted; the fields below say what follows
  };
  Kind kind = Kind::Wait;
  int clients = 0;
  // A sound for a changed count ("DeviceConnect" or "DeviceDisconnect").
  std::optional<std::string_view> countSound;
  // No client is left: the countdown is shown (or brought to the front when it already is); the
  // asterisk sounds first, after a short pause, when the countdown was not open yet.
  bool showCountdown = false;
  bool asteriskFirst = false;
  // A client came back while the countdown the poll opened is pending: it closes without ending
  // sleep mode.
  bool closeCountdown = false;
};

// The pause before the asterisk, so that it does not cut into the sound of the departing device.
inline constexpr int kAsteriskPauseMs = 1500;
inline constexpr int kCountdownStartSeconds = 60;
// A window timer may fire up to a tick of the system's timer early; a last tick that early still ends
// the countdown rather than wait a whole further second.
inline constexpr std::uint64_t kCountdownEarlyTickMs = 50;

class SleepMode {
 public:
  SleepPollResult Poll(const SleepPollInput& input);
  // The same, asking the access point itself when the poll needs it (no information window, a
  // configured network); whether it runs and its count are filled in from its answer.
  SleepPollResult PollNetwork(network::AccessPoint& network, SleepPollInput input);

  // The countdown window is shown at `nowMs` (the program's clock): 60 seconds again, and closing it
  // would cancel sleep mode.
  void StartCountdown(std::uint64_t nowMs);
  // The countdown's timer ticked at `nowMs`; true when the minute has passed and the action is due.
  // The minute is measured by the clock, not by counting ticks, since ticks wait while a console
  // command runs.
  bool CountdownTick(std::uint64_t nowMs);
  // The whole seconds that remain as of the last tick (nearest, at least 1 until the action is due).
  int CountdownSeconds() const { return countdownSeconds_; }
  // The program closes the countdown (the action started, or a device came back): that close keeps
  // sleep mode on.
  void MarkCountdownClosedByProgram() { countdownClosedByProgram_ = true; }
  bool CountdownClosedByProgram() const { return countdownClosedByProgram_; }

 private:
  // The count the last poll compared its sounds against; none before the first poll of the run.
  std::optional<int> lastCount_;
  // Whether the pending countdown was opened by a poll (only those are closed by a returning device).
  bool countdownOpenedByPoll_ = false;
  std::uint64_t countdownStartMs_ = 0;
  int countdownSeconds_ = kCountdownStartSeconds;
  bool countdownClosedByProgram_ = false;
};

// Texts of sleep mode in the program's language.
std::string_view SleepActionName(SleepAction action, ui::Language language);
std::string CountdownFirstText(SleepAction action, ui::Language language);
std::string CountdownTickText(SleepAction action, ui::Language language, int secondsLeft);
// The tray icon's hint while sleep mode is on: the action as the list names it and the client count.
std::string SleepTrayHint(std::string_view actionListText, int clients, ui::Language language);

}  // namespace qlx::sleep
