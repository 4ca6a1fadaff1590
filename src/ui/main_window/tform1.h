#pragma once
// The main window: the two clips, the Start/Stop button, the device list, the status row, the side
// panel with the network links, the adapter restart and the Internet sharing choice, the tray icon, the monitor timer and the
// taskbar busy indicator. It owns the settings store, the screen sizes and the program-wide state
// values the other windows read.
//
// The class is declared once here and defined in this folder, one file per concern. What it shows comes
// from the feature objects (the hosted network, sleep mode, the device monitor); its handlers forward
// to them and draw what they return.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/engine_switch.h"
#include "network/internet_sharing/internet_sharing.h"
#include "texts/language.h"
#include "ui/layout/screen_sizes.h"
#include "ui/main_window/startup_progress.h"
#include "widgets/widgets.h"

namespace qlx::ui {
class Program;
}
namespace qlx::storage {
class SettingsStore;
}

namespace qlx::ui {

// What a click on a balloon does. It belongs to that balloon alone: the next balloon, or the shell
// taking this one away, ends it.
enum class BalloonClick { Nothing, OpensNetworkCenter };

class TForm1 : public widgets::Form {
 public:
  explicit TForm1(Program& app);
  ~TForm1() override;

  Program& Owner() { return app_; }
  storage::SettingsStore& Settings() { return *settings_; }

  // ---- controls -----------------------------------------------------------------------------------
  widgets::Animation ani1{*this, "ani1"};
  widgets::Animation ani2{*this, "ani2"};
  widgets::Button btn4{*this, "btn4"};
  widgets::ListView lv1{*this, "lv1"};
  widgets::StaticText txt1{*this, "txt1"};
  widgets::StaticText txt2{*this, "txt2"};
  widgets::SpeedButton btnShow{*this, "btnShow"};
  widgets::SpeedButton btnHide{*this, "btnHide"};
  widgets::SpeedButton btnchk{*this, "btnchk"};
  widgets::SpeedButton btnset{*this, "btnset"};
  widgets::Button btn3{*this, "btn3"};
  widgets::Label lbl5{*this, "lbl5"};
  widgets::Label lbl3{*this, "lbl3"};
  widgets::Label lbl4{*this, "lbl4"};
  widgets::GroupBox grp1{*this, "grp1"};
  widgets::Label lbl1{grp1, "lbl1"};
  widgets::Label lbl2{grp1, "lbl2"};
  widgets::Label lbl9{grp1, "lbl9"};
  widgets::ComboBox cbbAdapter{grp1, "cbbAdapter"};
  widgets::Button btnRestart{grp1, "btnRestart"};
  widgets::Label lblSample{grp1, "lblSample"};
  // The Internet sharing choice, in the side panel's column below its frame.
  widgets::Label lblSharing{*this, "lblSharing"};
  widgets::ComboBox cbbSharing{*this, "cbbSharing"};
  widgets::Button btnRun2{*this, "btnRun2"};
  // What runs the access point, as the side panel frame's caption; a link to its menu where both
  // engines work.
  widgets::Label lblEngine{grp1, "lblEngine"};
  widgets::PopupMenu pmEngine{*this, "pmEngine"};
  widgets::MenuItem& mniEngineAutomatic = pmEngine.AddItem("mniEngineAutomatic", "Automatic (hosted network)");
  widgets::MenuItem& mniEngineHostedNetwork = pmEngine.AddItem("mniEngineHostedNetwork", "Hosted network");
  widgets::MenuItem& mniEngineMobileHotspot = pmEngine.AddItem("mniEngineMobileHotspot", "Mobile hotspot");
  widgets::Label lbl6{*this, "lbl6"};
  widgets::Label lbl7{*this, "lbl7"};
  widgets::Label lbl8{*this, "lbl8"};
  widgets::Timer tmr1{*this, "tmr1", 5500};
  widgets::TaskbarProgress dwtskbrprgrsndctr1{*this, "dwtskbrprgrsndctr1"};
  widgets::ImageList il1{*this, "il1"};
  widgets::PopupMenu pm1{*this, "pm1"};
  widgets::MenuItem& Editname1 = pm1.AddItem("Editname1", "Properties");
  widgets::PopupMenu pm2{*this, "pm2"};
  widgets::MenuItem& Show1 = pm2.AddItem("Show1", "Show / Cancel \"Sleep mode\"");
  widgets::MenuItem& mniN2 = pm2.AddItem("mniN2", "-");
  widgets::MenuItem& mniExit1 = pm2.AddItem("mniExit1", "Exit");
  widgets::TrayIcon cltrycn1{*this, "cltrycn1"};

  // ---- the window's own state, as the other windows read it ----------------------------------------
  // The sizes every layout works from, by the desktop's size at creation.
  const ScreenSizes& Sizes() const { return sizes_; }
  // The settings dialog fixes the arrangement's top shift once the first layout is done.
  void FixTopShift();
  // Closed into the tray (the close box, or a hidden start) until the tray icon restores it.
  bool HiddenInTray() const { return hiddenInTray_; }
  // Minimized into the tray: the monitor keeps running, but skips what nobody looks at.
  bool MinimizedToTray() const { return minimizedToTray_; }
  // "Exit" was chosen: the next close request closes the program.
  bool ExitRequested() const { return exitRequested_; }
  // Whether the monitor has polled once since the start.
  bool MonitorRanOnce() const { return monitorRanOnce_; }
  // The monitor stops after its next tick (a hidden start polls once, then waits for the restore).
  bool StopMonitorAfterTick() const { return stopMonitorAfterTick_; }
  // Where the tray icon was last pressed; the pop-up opens beside it.
  widgets::Point TrayClick() const { return trayClick_; }

  // The welcome window: due on a first start without a configured network, shown once per run.
  enum class WelcomeState { NeverDue, Due, Shown };
  WelcomeState Welcome() const { return welcome_; }
  // Shows the welcome window once if it is due (also while the main window is hidden); "Go to
  // setting" then opens the settings dialog.
  void RunWelcomeIfDue();

  // The language the windows speak: the "Language" setting, as the last language sweep applied it.
  Language CurrentLanguage() const { return language_; }
  bool IsEnglish() const { return language_ == Language::English; }
  // Speaks `language` from now on (the hidden language label shows it); LoadLang then applies it.
  void SetLanguage(Language language);

  // ---- creation, show and close (ui/main_window/) ------------------------------------------------
  void FormCreate();
  // The start-up's first part, right after this window's creation and before the other windows
  // exist: texts, layout, centring, then the start mode from the first argument ("runhide": hidden
  // in the tray; anything else: shown and drawn at once).
  void StartDisplay();
  // Right after the first paint, from the message loop: the side panel's controls and the tray icon.
  void FinishDisplay();
  // The start-up's second part, from the message loop once every window exists: the first console
  // commands, then what the first showing does, then the requests held meanwhile.
  void RunStartupSteps();
  // Until the start-up answers are in, the Loading overlay stays over the list; applying the stored
  // options to this window (the settings dialog's creation) hides it, and this shows it again.
  void KeepStartupPendingLook();
  void FormShow();
  void ShowForHide();
  void FormCloseQuery(bool& canClose);
  void FormKeyUp(int& key);
  void FormResize();
  void FormDestroy();
  void lbl1Click();
  void lbl2Click();
  // The links underline and turn navy while the mouse is over them.
  void lbl1MouseEnter();
  void lbl1MouseLeave();
  void lbl2MouseEnter();
  void lbl2MouseLeave();
  // Applies the chosen language's captions to this window (and the dialogs that follow it).
  void LoadLang();
  // The same for one dialog alone, as it is made after the main window.
  void ApplyLanguageToSettingsDialog();
  void ApplyLanguageToDeviceDialog();
  // Runs one monitor tick outside the timer, then lets pending window messages run.
  void RunMonitorTickNow();
  // The settings dialog's options "Show connected devices" and "Auto-update of Network status" as
  // they are now: its check boxes once it exists, the stored settings before.
  bool DeviceListOptionOn();
  bool AutoUpdateOptionOn();

  // ---- layout (ui/main_window/) ------------------------------------------------------------------
  void CurrentSizeForm1();
  // The engine line sits on the side panel's frame, where the frame's caption goes.
  void PlaceEngineLine();
  void lvRes();
  // The two vertical arrangements; the settings dialog applies them.
  void ApplyListLayout(bool showDeviceList);
  void PlusWinShow(int delayMs);
  void PlusWinHide(int delayMs);
  void btnShowClick();
  void btnHideClick();

  // ---- tray icon (ui/main_window/) ---------------------------------------------------------------
  void ShowBalloon(const std::string& title, const std::string& text, int iconKind, int timeoutSeconds,
                   BalloonClick click = BalloonClick::Nothing);
  void cltrycn1DblClick();
  void cltrycn1MinimizeToTray();
  void Exit1Click();
  void btnRun2Click();
  void cltrycn1Click();
  void cltrycn1MouseDown(int x, int y);
  // Tray menu item 0: the same as a double-click on the icon.
  void Show1Click();

  // ---- hosted-network control --------------------------------------------------------------------
  // Evaluates the network's status and shows it.
  void UpdateCon();
  // Whether the access point was started when the status was last evaluated; nothing before the first
  // evaluation. The pop-up's "AP stopped" notice follows it.
  std::optional<bool> AccessPointStartedAtLastCheck() const;
  // Whether the network is configured; the device list and sleep mode follow only a configured one.
  bool IsConfigured() const;
  // Whether the last evaluation (or a start) found the access point running.
  bool IsRunning() const;
  void LoadNamePas();
  void btn4Click();
  void btn2Click();
  void btn1Click();
  void btn3Click();
  // The network step of the settings dialog's Apply: configures the name and key on the system and
  // says whether that succeeded. Lets a storage::SettingsError from recording the success pass (Apply
  // then abandons its rest); the busy indicator is hidden and the output file emptied either way.
  bool ApplyNetworkSettings();
  void LoadAdapters();
  void cbbAdapterEnter();
  void cbbAdapterChange();
  void btnRestartClick();
  // ---- Internet sharing (ui/main_window/) ----------------------------------------------------------
  // The choice as remembered, with "off" before it; the connections are listed when the panel opens.
  void LoadSharing();
  // ---- the engine line (ui/main_window/) -----------------------------------------------------------
  // Draws what runs the access point, and offers the menu where this PC has both.
  void ShowEngine();
  void lblEngineClick();
  void lblEngineMouseEnter();
  void lblEngineMouseLeave();
  void mniEngineAutomaticClick();
  void mniEngineHostedNetworkClick();
  void mniEngineMobileHotspotClick();
  // Lists the connections that can share, keeping the remembered choice selected.
  void RefreshSharingChoices();
  void cbbSharingEnter();
  void cbbSharingChange();
  // Length in characters of the longest listed adapter name, at least 20; the drop-down list is this
  // many times lblSample's width wide.
  int AdapterNameWidth() const { return adapterNameWidth_; }

  // ---- devices and the monitor --------------------------------------------------------------------
  void ConDev();
  void tmr1Timer();
  void img1Click();
  void lv1Click();
  void pm1Popup();
  void Editname1Click();
  // The sleep-mode toggle.
  void btnchkClick();

 private:
  // Fixed properties of the window and its controls.
  void ApplyDesign();
  void WireEvents();
  // The link look while hovered.
  static void ShowLinkHovered(widgets::Label& link, bool hovered);
  // Stores the user's engine and runs the access point on it, or says why not now.
  void ChangeEngine(network::EnginePreference preference);
  // Draws an evaluation: the status row, the Start/Stop button, the clips and the sleep toggle.
  void ShowNetworkStatus(const network::NetworkStatus& status, bool wasRunning);
  // Draws the configuration state: the hidden state label and the "Must configure" hint.
  void ShowConfiguration();
  // Draws the Internet row: whether the PC and, through sharing, the connected devices have Internet.
  void ShowInternetRow(const network::NetworkStatus& status);
  // Asks before a choice turns off another connection's sharing; true when nothing is replaced or
  // the user agrees.
  bool ConfirmSharingReplaces(const network::SharingChoice& choice);
  // Draws what applying the sharing choice came to: a warning for a failure, and the Internet row.
  void ShowSharingOutcome(network::SharingOutcome outcome);
  // Draws the button and the list after a start or a stop.
  void ShowListInUse(bool inUse);

  // ---- start-up (ui/main_window/main_window_startup.cpp) -----------------------------------------
  // Whether the first argument asks for a start hidden in the tray.
  bool HiddenStart() const;
  // The look until the status is in: Start disabled, the list grey under its Loading overlay, the
  // adapter list holding its first entry alone.
  void ShowStartupPending();
  // The controls that show only with the side panel open.
  std::array<widgets::Control*, 3> SidePanel() { return {&grp1, &lblSharing, &cbbSharing}; }
  // The status at start-up, and what depends on it.
  void LoadStartupStatus();
  // What a showing does: the welcome, the automatic start, the overlays, the tray hint.
  void RunShowSteps();
  void AnswerHeldRequest(StartupRequest request);
  // The adapter list: its first entry ("Select adapter ...") followed by these names.
  void ListAdapters(const std::vector<std::string>& names);
  network::EngineSwitch& Network();

  Program& app_;
  std::unique_ptr<storage::SettingsStore> settings_;
  // The start-up display step runs once per run.
  bool displayStarted_ = false;
  StartupProgress startup_;
  ScreenSizes sizes_;
  bool hiddenInTray_ = false;
  bool minimizedToTray_ = false;
  bool exitRequested_ = false;
  bool monitorRanOnce_ = false;
  bool stopMonitorAfterTick_ = false;
  // The first Alt release of a showing has drawn the keyboard underlines.
  bool altRepainted_ = false;
  widgets::Point trayClick_{};
  Language language_ = Language::Russian;
  WelcomeState welcome_ = WelcomeState::NeverDue;
  int adapterNameWidth_ = 20;
  int sharingNameWidth_ = 20;
};

}  // namespace qlx::ui
