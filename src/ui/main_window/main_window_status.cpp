// The status evaluation, the configured check at start-up and the loading of the current name and key
// into the settings dialog.
#include "ui/program/program.h"
#include "ui/popup/tform9.h"
#include "hostednet/cmd_quote.h"
#include "hostednet/data_directory.h"
#include "hostednet/console_commands.h"
#include "text/scope_exit.h"
#include "hostednet/output_files.h"
#include "hostednet/readers/hosted_network_output.h"
#include "platform/internet_probe.h"
#include "ui/settings_dialog/tform3.h"
#include "text/console_text.h"
#include "ui/main_window/tform1.h"
#include "texts/shown_texts.h"

namespace qlx::ui {

namespace status = shown::status;

namespace {

// The pop-up's "AP stopped" notice; the pop-up is touched only once it exists, and takes the
// evaluation at its creation otherwise.
void ShowPopupStoppedNotice(Program& app) {
  if (!app.HasForm9() || !app.Form9().PopupCreated) return;
  app.Form9().ShowAccessPointState();
}

}  // namespace

void TForm1::UpdateCon() {
  hostednet::ScopeExit emptyOutput([this] { hostednet::ClearScratch(app_, hostednet::kScratchQlx); });
  try {
    hostednet::RunHidden(app_, hostednet::kShowHostedNetworkCommand, hostednet::kScratchQlx);
    const std::string statusLine = hostednet::ScratchLine(app_, hostednet::kScratchQlx, hostednet::kStatusLine);
    if (hostednet::IsStarted(statusLine)) {
      lbl4.SetCaption("");
      if (btn4.Caption() == status::kStart) btn4.SetCaption(std::string(status::kStop));
      btnchk.SetVisible(true);
      accessPointStarted_ = true;
      ShowPopupStoppedNotice(app_);
    } else {
      lbl4.SetCaption(std::string(status::kAccessPointOff.Pick(lbl8.Caption())));
      btnchk.SetVisible(false);
      accessPointStarted_ = false;
      ShowPopupStoppedNotice(app_);
      if (btn4.Caption() == status::kStop) {
        btn4.SetCaption(std::string(status::kStart));
        ani1.Seek(1);  // stops the clip on its first frame; a missing clip is no error here
      }
    }

    if (app_.Services().internet.IsInternetReachable()) {
      ani2.Seek(1);
      InternetState = 1;
      lbl3.SetCaption(std::string(status::kInternetAccess.Pick(lbl8.Caption())));
    } else {
      ani2.Seek(2);
      InternetState = 2;
      const LanguageText& text = lbl4.Caption().empty() ? status::kNoInternetAccess : status::kAllSwitchedOff;
      lbl3.SetCaption(std::string(text.Pick(lbl8.Caption())));
    }
  } catch (...) {
    // The next evaluation derives the whole state afresh.
  }
}

bool TForm1::LoadName() {
  try {
    hostednet::RunHidden(app_, hostednet::kShowHostedNetworkCommand, hostednet::kScratchQlx);
    hostednet::WaitForFile(app_.Services().files, app_.Services().clock,
                           hostednet::ScratchPath(app_, hostednet::kScratchQlx));
    const std::string nameLine = hostednet::ScratchLine(app_, hostednet::kScratchQlx, hostednet::kNameLine);
    return !hostednet::NameLabelLanguage(nameLine).has_value();
  } catch (...) {
    // Without an answer the network counts as not configured, which only offers the welcome window.
    return true;
  }
}

void TForm1::LoadNamePas() {
  hostednet::ScopeExit emptyOutputs([this] {
    hostednet::ClearScratch(app_, hostednet::kScratchQlx);
    hostednet::ClearScratch(app_, hostednet::kScratchQlx2);
  });
  try {
    if (!app_.HasForm3()) return;
    TForm3& dialog = app_.Form3();
    hostednet::RunHidden(app_, hostednet::kShowHostedNetworkCommand, hostednet::kScratchQlx);
    hostednet::RunHidden(app_, hostednet::kShowHostedNetworkSecurityCommand, hostednet::kScratchQlx2);

    // Without a name line the dialog keeps what it shows.
    const auto network =
        hostednet::ReadNetworkName(hostednet::ScratchLine(app_, hostednet::kScratchQlx, hostednet::kNameLine));
    if (!network) return;
    std::string_view name = network->name;
    // The program broadcasts every name with its prefix; the dialog edits the part after it.
    if (text::StartsWith(name, hostednet::kNetworkNamePrefix)) name.remove_prefix(hostednet::kNetworkNamePrefix.size());
    dialog.edt1.SetText(std::string(name));

    const auto key = hostednet::ReadUserKey(hostednet::ScratchLine(app_, hostednet::kScratchQlx2, hostednet::kSystemKeyLine),
                                            hostednet::ScratchLine(app_, hostednet::kScratchQlx2, hostednet::kUserKeyLine));
    if (!key) return;
    dialog.edt2.SetText(*key);
    dialog.edt3.SetText(*key);
  } catch (...) {
    // The fields keep what they held.
  }
}

}  // namespace qlx::ui
