// Showing the main window (also after a hidden start), turning close requests into hiding to the
// tray, and the small handlers of the window itself: the Alt repaint, the resize, the two links.
#include "devices/device_monitor.h"
#include "ui/program/program.h"
#include "network/engine_switch.h"
#include "platform/command_runner.h"
#include "ui/settings_dialog/tform3.h"
#include "storage/settings_store.h"
#include "ui/layout/device_list_layout.h"
#include "ui/main_window/network_settings_commands.h"
#include "ui/main_window/tform1.h"
#include "texts/neutral_texts.h"
#include "texts/shown_texts.h"
#include "ui/welcome/tform4.h"
#include "widgets/backend.h"

namespace qlx::ui {

namespace {

constexpr widgets::Color kHoveredLinkColor = widgets::Color::Rgb(0, 0, 128);

// What the hidden state label lbl7 reads: the network configured, not configured with the welcome
// still due, not configured after the welcome was shown.
constexpr std::string_view kConfiguredMark = "4";
constexpr std::string_view kNotConfiguredMark = "1";
constexpr std::string_view kWelcomeShownMark = "2";

// The activity clip runs while the access point runs and rests on its first frame otherwise; the
// automatic start follows, so the clip is right whichever way it goes.
void ShowActivityAndStartIfWanted(TForm1& form, Program& app) {
  if (!form.IsRunning()) {
    form.ani1.Stop();
    form.ani1.Seek(1);
  } else {
    form.ani1.SetActive(true);
  }
  const bool dialogOpen = app.HasForm3() && app.Form3().Visible();
  const bool startAtLaunch =
      app.HasForm3() ? app.Form3().chk4.Checked() : form.Settings().Read(storage::settings::kAtStartup);
  if (!dialogOpen && form.IsConfigured() && startAtLaunch && !form.IsRunning()) {
    form.btn4Click();
  }
}

}  // namespace

void TForm1::RunWelcomeIfDue() {
  if (welcome_ != WelcomeState::Due) return;
  TForm4& welcome = app_.Form4();
  welcome.ShowModal();
  if (welcome.GoToSettingsChosen()) app_.Form3().ShowModal();
  welcome_ = WelcomeState::Shown;
  ShowConfiguration();
}

void TForm1::ShowConfiguration() {
  const network::Configuration configuration = Network().GetConfiguration();
  switch (configuration) {
    case network::Configuration::Configured:
      lbl7.SetCaption(std::string(kConfiguredMark));
      break;
    case network::Configuration::NotConfigured:
      lbl7.SetCaption(std::string(welcome_ == WelcomeState::Shown ? kWelcomeShownMark : kNotConfiguredMark));
      break;
    case network::Configuration::Unknown:
      lbl7.SetCaption({});
      break;
  }
  // "Must configure" is shown only while the network is known to have no name.
  btn4.SetShowHint(configuration == network::Configuration::NotConfigured);
}

bool TForm1::DeviceListOptionOn() {
  if (app_.HasForm3()) return app_.Form3().chk2.Checked();
  return settings_ && settings_->Read(storage::settings::kDevices);
}

bool TForm1::AutoUpdateOptionOn() {
  if (app_.HasForm3()) return app_.Form3().chk3.Checked();
  return settings_ && settings_->Read(storage::settings::kAutoUpdate);
}

void TForm1::FormShow() {
  // The first showing comes before the start-up answers; the start-up step runs its part then.
  if (startup_.Pending()) return;
  RunShowSteps();
}

void TForm1::RunShowSteps() {
  RunWelcomeIfDue();
  txt2.SetVisible(AutoUpdateOptionOn() && lv1.Enabled());
  ShowActivityAndStartIfWanted(*this, app_);
  lv1.SetFontSizePoints(DeviceListFontPoints(txt1.GetFont().SizePoints()));
  if (txt1.Visible() && txt2.Visible()) txt1.Hide();
  altRepainted_ = false;
  Show1.SetEnabled(false);
  cltrycn1.SetHint(kProductName);
  btnRun2.Hide();
  app_.Devices().RefreshHostedPrefix();
  Network().EndStartUp();
}

void TForm1::ShowForHide() {
  RunWelcomeIfDue();
  ShowActivityAndStartIfWanted(*this, app_);
  cltrycn1.SetHint(kProductName);
  // The window is hidden, so the tray menu offers to show it.
  Show1.SetEnabled(true);
  btnRun2.Hide();
  RunMonitorTickNow();
  Network().EndStartUp();
}

void TForm1::RunMonitorTickNow() {
  tmr1Timer();
  app_.Services().ui.ProcessMessages();
}

void TForm1::FormCloseQuery(bool& canClose) {
  if (startup_.Hold(StartupRequest::Close)) {
    canClose = false;
    return;
  }
  if (!monitorRanOnce_) RunMonitorTickNow();
  canClose = exitRequested_;
  if (canClose) return;
  // Sleep mode keeps the window where it is; a window already in the tray has nothing to hide.
  if (btnchk.Down() || Show1.Enabled()) return;
  cltrycn1.HideTaskbarButton();
  Hide();
  cltrycn1.SetVisible(true);
  Show1.SetEnabled(true);
  hiddenInTray_ = true;
  tmr1.SetEnabled(false);
}

void TForm1::FormKeyUp(int& key) {
  // The first Alt release draws the buttons' keyboard underlines; once is enough until the next show.
  if (key != widgets::keys::Alt || altRepainted_) return;
  altRepainted_ = true;
  btn4.Repaint();
  btnRestart.Repaint();
}

void TForm1::FormResize() { lvRes(); }

void TForm1::lbl1Click() { app_.Services().commands.RunCommand(kNetworkCenterCommand, {}, 0); }

void TForm1::lbl2Click() { app_.Services().commands.RunCommand(kNetworkConnectionsCommand, {}, 0); }

void TForm1::ShowLinkHovered(widgets::Label& link, bool hovered) {
  widgets::Font font = link.GetFont();
  font.underline = hovered;
  font.color = hovered ? kHoveredLinkColor : widgets::Color::System(widgets::SystemColor::WindowText);
  link.SetFont(font);
}

void TForm1::lbl1MouseEnter() { ShowLinkHovered(lbl1, true); }
void TForm1::lbl1MouseLeave() { ShowLinkHovered(lbl1, false); }
void TForm1::lbl2MouseEnter() { ShowLinkHovered(lbl2, true); }
void TForm1::lbl2MouseLeave() { ShowLinkHovered(lbl2, false); }

}  // namespace qlx::ui
