// The network step of the settings dialog's Apply: gives the hosted network the dialog's name and key
// and tells the user how it went.
#include "network/engine_switch.h"
#include "platform/sound_player.h"
#include "storage/settings_schema.h"
#include "storage/settings_store.h"
#include "text/scope_exit.h"
#include "texts/neutral_texts.h"
#include "texts/shown_texts.h"
#include "texts/warning_messages.h"
#include "ui/main_window/tform1.h"
#include "ui/program/program.h"
#include "ui/warning/hotspot_warning.h"
#include "ui/settings_dialog/tform3.h"
#include "ui/warning/tform2.h"
#include "widgets/backend.h"

namespace qlx::ui {

namespace {

constexpr std::string_view kSuccessSound = "SystemAsterisk";

void ShowConfigurationMessage(Program& app, std::string_view text) {
  app.Services().ui.ShowMessage({std::string(text), std::string(kProductName)});
}

}  // namespace

bool TForm1::ApplyNetworkSettings() {
  if (!app_.HasForm3()) return false;
  TForm3& dialog = app_.Form3();
  dwtskbrprgrsndctr1.SetMarquee(true);
  text::ScopeExit finish([this] { dwtskbrprgrsndctr1.SetMarquee(false); });

  const network::ConfigureResult result = Network().Configure(dialog.edt1.Text(), dialog.edt2.Text());
  ShowConfiguration();
  switch (result.outcome) {
    case network::ConfigureOutcome::NoRights:
      app_.Form2().ShowWarning(kWarningNeedsAdministrator);
      return false;
    case network::ConfigureOutcome::Failed:
      ShowConfigurationMessage(app_, shown::configuration::kUnknownError);
      return false;
    case network::ConfigureOutcome::HotspotRefused:
      app_.Form2().ShowWarning(WarningKindOf(*result.refusal));
      return false;
    case network::ConfigureOutcome::Configured:
      break;
  }

  if (dialog.chk6.Checked()) app_.Services().sounds.PlayAlias(kSuccessSound);
  ShowConfigurationMessage(app_, shown::configuration::kSucceeded);
  {
    // A write that fails ends the step here, and Apply with it (see the declaration).
    storage::SettingsWriteBatch batch = Settings().BeginWrite();
    batch.Write(storage::settings::kFStart, false);
    batch.Write(storage::settings::kEdit, true);
  }
  UpdateCon();
  return true;
}

}  // namespace qlx::ui
