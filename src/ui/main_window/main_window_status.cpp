// The status row, the Start/Stop button's caption and the clips, drawn from the hosted network's
// evaluation; and the loading of the current name and key into the settings dialog.
#include "network/engine_switch.h"
#include "texts/shown_texts.h"
#include "ui/main_window/tform1.h"
#include "ui/popup/tform9.h"
#include "ui/program/program.h"
#include "ui/settings_dialog/tform3.h"

namespace qlx::ui {

namespace status = shown::status;

network::EngineSwitch& TForm1::Network() { return app_.Network(); }

std::optional<bool> TForm1::AccessPointStartedAtLastCheck() const { return app_.Network().IsRunning(); }

bool TForm1::IsConfigured() const { return app_.Network().IsConfigured(); }

bool TForm1::IsRunning() const { return app_.Network().IsRunning().value_or(false); }

void TForm1::UpdateCon() {
  const bool wasRunning = IsRunning();
  ShowNetworkStatus(Network().Evaluate(), wasRunning);
}

void TForm1::ShowNetworkStatus(const network::NetworkStatus& state, bool wasRunning) {
  lbl4.SetCaption(state.running ? std::string() : std::string(status::kAccessPointOff.Pick(language_)));
  btn4.SetCaption(std::string(state.running ? status::kStop : status::kStart));
  btnchk.SetVisible(state.running);
  // The pop-up is touched only once it exists; it takes the evaluation at its creation otherwise.
  if (app_.HasForm9() && app_.Form9().Created()) app_.Form9().ShowAccessPointState();
  // A network that stopped stops the clip on its first frame; a missing clip is no error here.
  if (!state.running && wasRunning) ani1.Seek(1);

  ani2.Seek(state.internet ? 1 : 2);
  ShowInternetRow(state);
  ShowConfiguration();
}

void TForm1::ShowInternetRow(const network::NetworkStatus& state) {
  const LanguageText* internetText = &status::kInternetAccess;
  if (!state.internet) {
    internetText = state.running ? &status::kNoInternetAccess : &status::kAllSwitchedOff;
  } else if (state.running && app_.Sharing().Active()) {
    internetText = &status::kInternetShared;
  } else if (state.running && settings_ && network::InternetSharing::StoredChoice(*settings_)) {
    internetText = &status::kInternetNotShared;
  }
  lbl3.SetCaption(std::string(internetText->Pick(language_)));
}

void TForm1::LoadNamePas() {
  if (!app_.HasForm3()) return;
  TForm3& dialog = app_.Form3();
  // Without a name line the dialog keeps what it shows.
  const std::optional<network::NetworkProfile> profile = Network().ReadProfile();
  if (!profile) return;
  dialog.edt1.SetText(profile->name);
  if (!profile->key) return;
  dialog.edt2.SetText(*profile->key);
  dialog.edt3.SetText(*profile->key);
}

}  // namespace qlx::ui
