// Showing the main window (also after a hidden start), turning close requests into hiding to the
// tray, and the small handlers of the window itself: the Alt repaint, the resize, the two links.
#include "app/app.h"
#include "platform/command_runner.h"
#include "settings/tform3.h"
#include "storage/settings_store.h"
#include "ui/layout/device_list_layout.h"
#include "ui/main_window/network_settings_commands.h"
#include "ui/main_window/tform1.h"
#include "ui/texts/neutral_texts.h"
#include "ui/texts/shown_texts.h"
#include "ui/welcome/tform4.h"
#include "widgets/backend.h"

namespace qlx::ui {

namespace {

constexpr widgets::Color kHoveredLinkColor = widgets::Color::Rgb(0, 0, 128);

// The welcome window on the first show while the network has no name; "Go to setting" then opens
// the settings dialog. Shown once per run, also when the window is hidden.
void RunWelcomeIfDue(TForm1& form, app::App& app) {
  if (form.WelcomePending != 1) return;
  app.Form4().ShowModal();
  if (form.lbl6.Caption() == "1") app.Form3().ShowModal();
  form.WelcomePending = 2;
  form.lbl7.SetCaption("2");
  // The hint goes off when a configuration succeeded in the settings dialog.
  if (!form.btn4.ShowHint()) form.lbl7.SetCaption("4");
}

// The activity clip runs while the access point runs and rests on its first frame otherwise; the
// automatic start follows, so the clip is right whichever way it goes.
void ShowActivityAndStartIfWanted(TForm1& form, app::App& app) {
  if (form.btn4.Caption() == shown::status::kStart) {
    form.ani1.Stop();
    form.ani1.Seek(1);
  } else {
    form.ani1.SetActive(true);
  }
  const bool dialogOpen = app.HasForm3() && app.Form3().Visible();
  const bool startAtLaunch =
      app.HasForm3() ? app.Form3().chk4.Checked() : form.Settings().Read(storage::settings::kAtStartup);
  if (!dialogOpen && form.lbl7.Caption() == "4" && startAtLaunch && form.btn4.Caption() == shown::status::kStart) {
    form.btn4Click();
  }
}

}  // namespace

bool TForm1::DeviceListOptionOn() {
  if (app_.HasForm3()) return app_.Form3().chk2.Checked();
  return settings_ && settings_->Read(storage::settings::kDevices);
}

bool TForm1::AutoUpdateOptionOn() {
  if (app_.HasForm3()) return app_.Form3().chk3.Checked();
  return settings_ && settings_->Read(storage::settings::kAutoUpdate);
}

void TForm1::FormShow() {
  RunWelcomeIfDue(*this, app_);
  txt2.SetVisible(AutoUpdateOptionOn() && lv1.Enabled());
  ShowActivityAndStartIfWanted(*this, app_);
  lv1.SetFontSizePoints(DeviceListFontPoints(txt1.GetFont().SizePoints()));
  if (txt1.Visible() && txt2.Visible()) txt1.Hide();
  AltRepainted = false;
  Show1.SetEnabled(false);
  cltrycn1.SetHint(kProductName);
  btnRun2.Hide();
  HostedNetPrefix = GetWirelessIPv4Prefix();
}

void TForm1::ShowForHide() {
  RunWelcomeIfDue(*this, app_);
  ShowActivityAndStartIfWanted(*this, app_);
  cltrycn1.SetHint(kProductName);
  // The window is hidden, so the tray menu offers to show it.
  Show1.SetEnabled(true);
  btnRun2.Hide();
  RunMonitorTickNow();
}

void TForm1::RunMonitorTickNow() {
  tmr1Timer();
  app_.Services().ui.ProcessMessages();
}

void TForm1::FormCloseQuery(bool& canClose) {
  if (!MonitorRanOnce) RunMonitorTickNow();
  canClose = ExitRequested;
  if (canClose) return;
  // Sleep mode keeps the window where it is; a window already in the tray has nothing to hide.
  if (btnchk.Down() || Show1.Enabled()) return;
  cltrycn1.HideTaskbarButton();
  Hide();
  cltrycn1.SetVisible(true);
  Show1.SetEnabled(true);
  HiddenInTray = true;
  tmr1.SetEnabled(false);
}

void TForm1::FormKeyUp(int& key) {
  // The first Alt release draws the buttons' keyboard underlines; once is enough until the next show.
  if (key != widgets::keys::Alt || AltRepainted) return;
  AltRepainted = true;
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
