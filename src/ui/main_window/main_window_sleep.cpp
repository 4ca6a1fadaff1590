#include "ui/main_window/main_window_sleep.h"

#include <string>

#include "ui/program/program.h"
#include "platform/clock.h"
#include "platform/sound_player.h"
#include "ui/settings_dialog/tform3.h"
#include "sleep/mode/sleep_mode.h"
#include "ui/sleep/tform6.h"
#include "ui/sleep/tform7.h"
#include "storage/settings_schema.h"
#include "storage/settings_store.h"
#include "ui/main_window/tform1.h"
#include "texts/language.h"
#include "texts/shown_texts.h"
#include "widgets/tray_icon.h"

namespace qlx::ui {
namespace {

constexpr int kNotAvailableBalloonSeconds = 40;
constexpr std::string_view kCountdownSound = "SystemAsterisk";

// Hides the window into the tray (window and taskbar button); the tray menu then offers to show it.
void HideIntoTray(TForm1& main) {
  if (!main.Visible()) return;
  main.cltrycn1.HideTaskbarButton();
  main.Hide();
  main.Show1.SetEnabled(true);
}

void BringBackFromTray(TForm1& main) {
  main.cltrycn1DblClick();
  main.BringToFront();
}

void ShowCountdown(Program& app) {
  TForm6& countdown = app.Form6();
  // A countdown already on screen goes on; it only comes to the front.
  if (countdown.Visible()) {
    countdown.BringToFront();
  } else {
    countdown.Show();
  }
}

}  // namespace

void TForm1::btnchkClick() {
  // Without the automatic status updates there is no monitor to watch the clients.
  if (btn3.Visible()) {
    const Language language = language_;
    ShowBalloon(std::string(shown::sleep::kNotAvailableTitle.Pick(language)),
                std::string(shown::sleep::kNotAvailableText.Pick(language)), widgets::balloon_icon::Warning,
                kNotAvailableBalloonSeconds);
    btnchk.SetDown(false);
    return;
  }
  if (btnchk.Down() && !Settings().Read(storage::settings::kInfoMode)) app_.Form7().ShowModal();
}

void RunSleepPoll(Program& app) {
  TForm1& main = app.Form1();
  TForm3& options = app.Form3();
  sleep::SleepPollInput input;
  input.infoWindowShown = app.Form7().Visible();
  input.configured = main.IsConfigured();
  input.soundOn = options.chk6.Checked();
  input.countdownShown = app.Form6().Visible();
  const sleep::SleepPollResult result = app.Sleep().PollNetwork(app.Network(), input);
  switch (result.kind) {
    case sleep::SleepPollResult::Kind::Wait:
      return;
    case sleep::SleepPollResult::Kind::Release:
      main.btnchk.SetDown(false);
      return;
    case sleep::SleepPollResult::Kind::NetworkGone:
      main.UpdateCon();
      main.btnchk.SetDown(false);
      BringBackFromTray(main);
      main.lv1.ClearRows();
      return;
    case sleep::SleepPollResult::Kind::Counted:
      break;
  }

  const Language language = main.CurrentLanguage();
  main.cltrycn1.SetHint(sleep::SleepTrayHint(options.cbb2.Text(), result.clients, language));
  HideIntoTray(main);
  if (result.countSound) app.Services().sounds.PlayAlias(*result.countSound);
  if (result.showCountdown) {
    if (result.asteriskFirst) {
      // A pause, so that the asterisk does not cut into the sound of the device that left.
      app.Services().clock.SleepMs(sleep::kAsteriskPauseMs);
      app.Services().sounds.PlayAlias(kCountdownSound);
    }
    ShowCountdown(app);
  }
  if (result.closeCountdown) {
    app.Sleep().MarkCountdownClosedByProgram();
    app.Form6().Close();
  }
}

void EndSleepMode(Program& app) {
  TForm1& main = app.Form1();
  main.UpdateCon();
  main.ConDev();
  main.txt1.Hide();
  main.lv1.ClearRows();
  main.btnchk.SetDown(false);
  if (main.AutoUpdateOptionOn()) main.tmr1.SetEnabled(true);
  BringBackFromTray(main);
  main.cltrycn1.SetVisible(true);
}

}  // namespace qlx::ui
