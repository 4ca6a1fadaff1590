// The main window's creation, the start-up display step and the release of the settings at exit.
#include <string>

#include "devices/device_monitor.h"
#include "ui/program/program.h"
#include "ui/program/startup_error.h"
#include "hostednet/data_directory.h"
#include "hostednet/output_files.h"
#include "settings/autorun/startup_entry.h"
#include "storage/settings_store.h"
#include "ui/layout/placement.h"
#include "ui/main_window/tform1.h"
#include "texts/shown_texts.h"
#include "widgets/backend.h"

namespace qlx::ui {

namespace {

// The clips of the access point and of the Internet state, in the data folder.
constexpr std::string_view kAccessPointClip = "L.avi";
constexpr std::string_view kInternetClip = "R.avi";

}  // namespace

void TForm1::FormCreate() {
  ProgramServices& services = app_.Services();

  const widgets::Rect desktop = services.ui.Screen().virtualScreen;
  sizes_ = ScreenSizesFor(desktop.width, desktop.height);

  // Without a settings file the program cannot keep its language, names or options; the entry tells
  // the user which folder refused it.
  const std::string& dataDirectory = app_.DataDirectory();
  if (!hostednet::EnsureDataDirectory(services.files, dataDirectory)) throw StartupFailure(dataDirectory);
  const std::string settingsPath =
      hostednet::DataFilePath(services.files, dataDirectory, hostednet::kSettingsFileName);
  if (!hostednet::EnsureSettingsFile(services.files, services.clock, settingsPath)) {
    throw StartupFailure(dataDirectory);
  }
  settings_ = std::make_unique<storage::SettingsStore>(services.files, settingsPath, services.ansiCodePage);

  // A clip that cannot be opened leaves its animation empty; the window works without it.
  ani1.Open(hostednet::DataFilePath(services.files, dataDirectory, kAccessPointClip));
  ani2.Open(hostednet::DataFilePath(services.files, dataDirectory, kInternetClip));
  // The Start/Stop button overlaps the foot of the Internet clip by design; it must stay above it.
  btn4.BringToFront();

  // Code that runs before the language sweep already speaks the stored language.
  SetLanguage(LanguageOf(settings_->Read(storage::settings::kLanguage)));

  // A first start asks the system whether the network has a name, from the same status answer that
  // the evaluation reads; after it the program has configured the network itself.
  const bool firstStart = settings_->Read(storage::settings::kFStart);
  ShowNetworkStatus(Network().StartUp(firstStart), false);
  if (firstStart && Network().GetConfiguration() == network::Configuration::NotConfigured) {
    welcome_ = WelcomeState::Due;
    ShowConfiguration();
  }
  ShowListInUse(IsRunning());
  if (!IsRunning()) {
    txt1.Hide();
    txt2.Hide();
  }

  SetClientWidth(sizes_.NarrowWidth);

  exitRequested_ = false;
  hiddenInTray_ = false;
  stopMonitorAfterTick_ = false;
  monitorRanOnce_ = false;
  app_.Devices().Reset();

  LoadAdapters();
  LoadSharing();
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
    hiddenInTray_ = true;
    ShowForHide();
    stopMonitorAfterTick_ = true;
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
