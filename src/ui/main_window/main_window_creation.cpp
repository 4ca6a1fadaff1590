// The main window's creation, the start-up display step and the release of the settings at exit.
#include <string>

#include "app/app.h"
#include "app/startup_error.h"
#include "hostednet/data_directory.h"
#include "hostednet/output_files.h"
#include "settings/autorun/startup_entry.h"
#include "storage/settings_store.h"
#include "ui/layout/placement.h"
#include "ui/main_window/list_colors.h"
#include "ui/main_window/tform1.h"
#include "ui/texts/shown_texts.h"
#include "widgets/backend.h"

namespace qlx::ui {

namespace {

// The clips of the access point and of the Internet state, in the data folder.
constexpr std::string_view kAccessPointClip = "L.avi";
constexpr std::string_view kInternetClip = "R.avi";

}  // namespace

void TForm1::FormCreate() {
  app::AppServices& services = app_.Services();

  const widgets::Rect desktop = services.ui.Screen().virtualScreen;
  sizes = ScreenSizesFor(desktop.width, desktop.height);

  // Without a settings file the program cannot keep its language, names or options; the entry tells
  // the user which folder refused it.
  const std::string& dataDirectory = app_.DataDirectory();
  if (!hostednet::EnsureDataDirectory(services.files, dataDirectory)) throw app::StartupFailure(dataDirectory);
  const std::string settingsPath =
      hostednet::DataFilePath(services.files, dataDirectory, hostednet::kSettingsFileName);
  if (!hostednet::EnsureSettingsFile(services.files, services.clock, settingsPath)) {
    throw app::StartupFailure(dataDirectory);
  }
  settings_ = std::make_unique<storage::SettingsStore>(services.files, settingsPath, services.ansiCodePage);

  // A clip that cannot be opened leaves its animation empty; the window works without it.
  ani1.Open(hostednet::DataFilePath(services.files, dataDirectory, kAccessPointClip));
  ani2.Open(hostednet::DataFilePath(services.files, dataDirectory, kInternetClip));
  // The Start/Stop button overlaps the foot of the Internet clip by design; it must stay above it.
  btn4.BringToFront();

  // Code that runs before the language sweep already sees a language; the sweep normalises it.
  lbl8.SetCaption(settings_->Read(storage::settings::kLanguage));

  if (!settings_->Read(storage::settings::kFStart)) {
    lbl7.SetCaption("4");
  } else if (LoadName()) {
    WelcomePending = 1;
    lbl7.SetCaption("1");
  } else {
    lbl7.SetCaption("4");
  }
  // "Must configure" is shown only while the network is not configured.
  if (lbl7.Caption() == "4") btn4.SetShowHint(false);

  UpdateCon();
  if (!lbl4.Caption().empty()) {
    btn4.SetCaption(std::string(shown::status::kStart));
    lv1.SetEnabled(false);
    lv1.SetColor(kStoppedListColor);
    txt1.Hide();
    txt2.Hide();
  } else {
    btn4.SetCaption(std::string(shown::status::kStop));
    lv1.SetEnabled(true);
    lv1.SetColor(kRunningListColor);
  }

  SetClientWidth(sizes.NarrowWidth);

  ExitRequested = false;
  HiddenInTray = false;
  StopMonitorAfterTick = false;
  MonitorRanOnce = false;
  SelectedDeviceKey.clear();
  PreviousClientCount = 555;
  AddressMismatchCount = 0;

  LoadAdapters();
}

void TForm1::StartDisplay() {
  if (displayStarted_) return;
  displayStarted_ = true;

  LoadLang();
  CurrentSizeForm1();
  const widgets::Point place = CentredOnDesktop(app_.Services().ui.Screen().virtualScreen, {Width(), Height()});
  SetBounds({place.x, place.y, Width(), Height()});

  const std::optional<std::string>& argument = app_.Services().firstArgument;
  if (argument && *argument == settings::kHiddenStartArgument) {
    // The window stays hidden; the tray icon is the program's only sign until it is restored.
    HiddenInTray = true;
    ShowForHide();
    StopMonitorAfterTick = true;
  } else {
    SetVisible(true);
  }
}

void TForm1::FormDestroy() {
  if (!settings_) return;
  settings_->MarkReadOnlyAtExit();
  settings_.reset();
}

}  // namespace qlx::ui
