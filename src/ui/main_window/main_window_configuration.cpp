// The network step of the settings dialog's Apply: gives the hosted network the dialog's name and key.
#include "ui/program/program.h"
#include "hostednet/data_directory.h"
#include "hostednet/console_commands.h"
#include "text/scope_exit.h"
#include "hostednet/readers/command_answers.h"
#include "platform/sound_player.h"
#include "ui/settings_dialog/tform3.h"
#include "storage/settings_schema.h"
#include "storage/settings_store.h"
#include "ui/main_window/tform1.h"
#include "texts/neutral_texts.h"
#include "texts/shown_texts.h"
#include "texts/warning_messages.h"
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
  hostednet::ScopeExit finish([this] {
    dwtskbrprgrsndctr1.SetMarquee(false);
    hostednet::ClearScratch(app_, hostednet::kScratchQlx);
  });

  // The key travels only inside this command line: it is never written to a message or a log.
  const std::optional<std::string> command =
      hostednet::ConfigureHostedNetworkCommand(dialog.edt1.Text(), dialog.edt2.Text());
  if (command) {
    hostednet::RunHidden(app_, *command, hostednet::kScratchQlx);
  } else {
    // Text that cannot travel through a command line is never run; whatever an earlier command left
    // in the file must not be read as this one's answer.
    hostednet::ClearScratch(app_, hostednet::kScratchQlx);
  }
  const std::string line1 = hostednet::ScratchLine(app_, hostednet::kScratchQlx, 1);
  const bool configured =
      command && hostednet::IsConfigurationSuccess(line1, hostednet::ScratchLine(app_, hostednet::kScratchQlx, 2),
                                                   hostednet::ScratchLine(app_, hostednet::kScratchQlx, 3));
  if (!configured) {
    if (hostednet::IsRightsLine(line1)) {
      app_.Form2().ShowWarning(kWarningNeedsAdministrator);
    } else {
      ShowConfigurationMessage(app_, shown::configuration::kUnknownError);
    }
    return false;
  }

  if (dialog.chk6.Checked()) app_.Services().sounds.PlayAlias(kSuccessSound);
  ShowConfigurationMessage(app_, shown::configuration::kSucceeded);
  lbl7.SetCaption("4");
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
