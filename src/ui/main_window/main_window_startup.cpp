// The start-up: the window is drawn first, in the look of a window whose answers are still to come;
// the other windows, the console commands of the start and what the first showing does then run from
// the message loop, and the requests that came meanwhile run once they are done.
#include <string>
#include <vector>

#include "network/engine_switch.h"
#include "settings/autorun/startup_entry.h"
#include "storage/settings_store.h"
#include "texts/shown_texts.h"
#include "ui/layout/placement.h"
#include "ui/main_window/tform1.h"
#include "ui/program/program.h"
#include "widgets/backend.h"

namespace qlx::ui {

bool TForm1::HiddenStart() const {
  const std::optional<std::string>& argument = app_.Services().firstArgument;
  return argument && *argument == settings::kHiddenStartArgument;
}

void TForm1::StartDisplay() {
  if (displayStarted_) return;
  displayStarted_ = true;

  // The arrangement the stored options give, before the layout: the settings dialog, made later,
  // applies the same options to this window.
  ApplyListLayout(DeviceListOptionOn());
  btn3.SetVisible(!AutoUpdateOptionOn());
  LoadLang();
  CurrentSizeForm1();
  const widgets::Point place = CentredOnDesktop(app_.Services().ui.Screen().virtualScreen, {Width(), Height()});
  SetBounds({place.x, place.y, Width(), Height()});
  ShowStartupPending();

  if (HiddenStart()) {
    // The window stays hidden; the tray icon is the program's only sign until it is restored.
    hiddenInTray_ = true;
  } else {
    // Drawn now: the loop's first message is the start-up step, which comes before any paint.
    SetVisible(true);
    Repaint();
  }
  app_.Services().ui.Post([this] { FinishDisplay(); });
}

void TForm1::FinishDisplay() {
  for (widgets::Control* hidden : SidePanel()) hidden->RealizeHeldBack();
  // After the window: a shell that is slow to take the icon holds up nothing else.
  cltrycn1.SetVisible(true);
}

void TForm1::ShowStartupPending() {
  btn4.SetCaption(std::string(shown::status::kStart));
  btn4.SetEnabled(false);
  // Sleep mode is offered for a running access point only.
  btnchk.Hide();
  ShowListInUse(false);
  // Without the list there is nothing to load into it.
  txt2.SetVisible(lv1.Visible());
  ListAdapters({});
  cbbAdapter.SetItemIndex(0);
}

void TForm1::KeepStartupPendingLook() {
  if (startup_.Pending()) txt2.SetVisible(lv1.Visible());
}

void TForm1::RunStartupSteps() {
  // The requests held meanwhile are answered once, after these steps; a second run has none.
  if (!startup_.Pending()) return;
  LoadStartupStatus();
  LoadAdapters();
  // The options hid the Loading overlay before the showing; the showing decides about it as always.
  txt2.Hide();
  // What came meanwhile runs after the showing's steps, as messages held during a command do.
  for (const StartupRequest request : startup_.Finish()) {
    app_.Services().ui.Post([this, request] { AnswerHeldRequest(request); });
  }
  if (HiddenStart()) {
    ShowForHide();
    stopMonitorAfterTick_ = true;
  } else {
    RunShowSteps();
  }
}

void TForm1::LoadStartupStatus() {
  // A first start asks the system whether the network has a name, from the same status answer that
  // the evaluation reads; after it the program has configured the network itself.
  const bool firstStart = settings_->Read(storage::settings::kFStart);
  Network().Choose(network::EnginePreferenceOf(settings_->Read(storage::settings::kEngine)));
  ShowEngine();
  ShowNetworkStatus(Network().StartUp(firstStart), false);
  if (firstStart && Network().GetConfiguration() == network::Configuration::NotConfigured) {
    welcome_ = WelcomeState::Due;
    ShowConfiguration();
  }
  btn4.SetEnabled(true);
  ShowListInUse(IsRunning());
  if (!IsRunning()) {
    txt1.Hide();
    txt2.Hide();
  }
}

void TForm1::AnswerHeldRequest(StartupRequest request) {
  switch (request) {
    case StartupRequest::HandOver:
      btnRun2Click();
      return;
    case StartupRequest::Restore:
      cltrycn1DblClick();
      return;
    case StartupRequest::Close:
      Close();
      return;
    case StartupRequest::Exit:
      Exit1Click();
      return;
  }
}

}  // namespace qlx::ui
