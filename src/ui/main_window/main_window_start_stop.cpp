// The Start/Stop button, the start and stop operations and the refresh button: each asks the hosted
// network and draws what it answered.
#include "devices/device_monitor.h"
#include "network/engine_switch.h"
#include "texts/shown_texts.h"
#include "texts/warning_messages.h"
#include "text/scope_exit.h"
#include "ui/main_window/list_colors.h"
#include "ui/main_window/tform1.h"
#include "ui/program/program.h"
#include "ui/warning/hotspot_warning.h"
#include "ui/warning/tform2.h"

namespace qlx::ui {

void TForm1::btn4Click() {
  dwtskbrprgrsndctr1.SetMarquee(true);
  btn4.SetEnabled(false);
  // The button comes back and the indicator goes, whatever the operation met on its way.
  text::ScopeExit restore([this] {
    dwtskbrprgrsndctr1.SetMarquee(false);
    btn4.SetEnabled(true);
  });
  if (IsRunning()) {
    btn1Click();
  } else {
    btn2Click();
  }
}

void TForm1::btn2Click() {
  const bool wasRunning = IsRunning();
  const network::StartResult result = Network().Start();
  const network::StartOutcome outcome = result.outcome;
  if (outcome == network::StartOutcome::NotConfigured) {
    btn4.SetShowHint(true);  // "Must configure"
    return;
  }
  // The network's state after the attempt: its evaluation, or the system's own "started".
  ShowNetworkStatus({IsRunning(), Network().HasInternet()}, wasRunning);
  switch (outcome) {
    case network::StartOutcome::AlreadyRunning:
      app_.Form2().ShowWarning(kWarningAlreadyRunning);
      break;
    case network::StartOutcome::NoRights:
      app_.Form2().ShowWarning(kWarningNeedsAdministrator);
      break;
    case network::StartOutcome::AdapterOff:
      app_.Form2().ShowWarning(kWarningAdapterOff);
      break;
    case network::StartOutcome::DriverUnsupported:
      app_.Form2().ShowWarning(WarningKind::DriverUnsupported);
      break;
    case network::StartOutcome::Started:
      ani1.SetActive(true);
      // The system forgets the hosted adapter's part of the sharing whenever the network stops.
      ShowSharingOutcome(app_.Sharing().ApplyAfterStart(Settings()));
      break;
    case network::StartOutcome::HotspotRefused:
      app_.Form2().ShowWarning(WarningKindOf(*result.refusal));
      break;
    case network::StartOutcome::NotConfigured:
    case network::StartOutcome::NotStarted:
      break;
  }
  if (outcome != network::StartOutcome::AlreadyRunning) {
    // Even a refused start refreshes the address prefix and the list: the network may run from before.
    app_.Devices().RefreshHostedPrefix();
    ConDev();
  }
  if (lv1.Visible() && IsRunning()) ShowListInUse(true);
}

void TForm1::btn1Click() {
  if (const std::optional<network::HotspotRefusal> refusal = Network().Stop()) {
    app_.Form2().ShowWarning(WarningKindOf(*refusal));
  }
  // Without auto-update no monitor tick follows soon, so the state is read once more.
  if (!AutoUpdateOptionOn()) UpdateCon();
  UpdateCon();
  // A stop the system refused (no rights) leaves the network running: the window keeps showing it.
  if (IsRunning()) return;
  app_.Sharing().NetworkStopped();
  if (lv1.Visible()) {
    ShowListInUse(false);
    lv1.ClearRows();
    txt1.SetVisible(false);
    txt2.SetVisible(false);
  }
  ani1.Stop();
  ani1.Seek(1);
}

void TForm1::ShowListInUse(bool inUse) {
  lv1.SetEnabled(inUse);
  lv1.SetColor(inUse ? kRunningListColor : kStoppedListColor);
}

void TForm1::btn3Click() {
  btn3.SetEnabled(false);
  text::ScopeExit enable([this] { btn3.SetEnabled(true); });
  UpdateCon();
  if (lv1.Visible()) {
    txt2.SetVisible(false);
    ConDev();
  }
}

}  // namespace qlx::ui
