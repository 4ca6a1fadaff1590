// The Start/Stop button, the start and stop operations and the refresh button.
#include "ui/program/program.h"
#include "hostednet/data_directory.h"
#include "hostednet/console_commands.h"
#include "text/scope_exit.h"
#include "hostednet/readers/command_answers.h"
#include "ui/main_window/list_colors.h"
#include "ui/main_window/tform1.h"
#include "texts/shown_texts.h"
#include "texts/warning_messages.h"
#include "ui/warning/tform2.h"

namespace qlx::ui {

namespace {

namespace status = shown::status;

// The device list's colour while the access point is stopped.

// Only a configured network may be started.
constexpr std::string_view kConfiguredState = "4";

}  // namespace

void TForm1::btn4Click() {
  dwtskbrprgrsndctr1.SetMarquee(true);
  btn4.SetEnabled(false);
  // The button comes back and the indicator goes, whatever the operation met on its way.
  hostednet::ScopeExit restore([this] {
    dwtskbrprgrsndctr1.SetMarquee(false);
    btn4.SetEnabled(true);
  });
  try {
    if (btn4.Caption() == status::kStart) {
      btn2Click();
    } else if (btn4.Caption() == status::kStop) {
      btn1Click();
      // A stop that did not take leaves the running clip alone.
      if (btn4.Caption() == status::kStart) ani1.Seek(1);
    }
  } catch (...) {
    // The next status evaluation shows the real state.
  }
}

void TForm1::btn2Click() {
  hostednet::ScopeExit emptyOutput([this] { hostednet::ClearScratch(app_, hostednet::kScratchQlx); });
  try {
    if (lbl7.Caption() != kConfiguredState) {
      btn4.SetShowHint(true);  // "Must configure"
      return;
    }
    UpdateCon();
    if (lbl4.Caption().empty()) {
      app_.Form2().ShowWarning(kWarningAlreadyRunning);
    } else {
      hostednet::RunHidden(app_, hostednet::kStartHostedNetworkCommand, hostednet::kScratchQlx);
      const std::string answer = hostednet::ScratchLine(app_, hostednet::kScratchQlx, 1);
      switch (hostednet::ReadStartAnswer(answer)) {
        case hostednet::StartAnswer::NoRights:
          app_.Form2().ShowWarning(kWarningNeedsAdministrator);
          break;
        case hostednet::StartAnswer::AdapterOff:
          app_.Form2().ShowWarning(kWarningAdapterOff);
          break;
        case hostednet::StartAnswer::Other:
          try {
            UpdateCon();
            // The button says "Stop" only for a network that runs: by the system's own answer, or by the
            // evaluation when the answer is in a language the program does not know. An empty or garbled
            // answer (a command that hung or was refused) leaves it at "Start".
            if (hostednet::IsStartedAnswer(answer) || lbl4.Caption().empty()) {
              btn4.SetCaption(std::string(status::kStop));
              ani1.SetActive(true);
            }
          } catch (...) {
          }
          break;
      }
      // Even a refused start refreshes the address prefix and the list: the network may run from before.
      HostedNetPrefix = GetWirelessIPv4Prefix();
      ConDev();
    }
    if (lv1.GetColor() == kStoppedListColor && lv1.Visible() && btn4.Caption() == status::kStop &&
        lbl4.Caption().empty()) {
      lv1.SetEnabled(true);
      lv1.SetColor(kRunningListColor);
    }
  } catch (...) {
    // Nothing half-done to undo: the next status evaluation corrects the display.
  }
}

void TForm1::btn1Click() {
  try {
    hostednet::RunHidden(app_, hostednet::kStopHostedNetworkCommand);
    // Without auto-update no monitor tick follows soon, so the state is read once more.
    if (!AutoUpdateOptionOn()) UpdateCon();
    UpdateCon();
    // A stop the system refused (no rights) leaves the network running: the window keeps showing it.
    if (lbl4.Caption().empty()) return;
    if (lv1.Visible()) {
      lv1.SetEnabled(false);
      lv1.ClearRows();
      lv1.SetColor(kStoppedListColor);
      txt1.SetVisible(false);
      txt2.SetVisible(false);
    }
    btn4.SetCaption(std::string(status::kStart));
    ani1.Stop();
  } catch (...) {
    // The next status evaluation shows the real state.
  }
}

void TForm1::btn3Click() {
  btn3.SetEnabled(false);
  hostednet::ScopeExit enable([this] { btn3.SetEnabled(true); });
  try {
    UpdateCon();
    if (lv1.Visible()) {
      txt2.SetVisible(false);
      ConDev();
    }
  } catch (...) {
  }
}

}  // namespace qlx::ui
