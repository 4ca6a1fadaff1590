// The main window's creation and the release of the settings at exit.
#include <initializer_list>
#include <string>

#include "devices/device_monitor.h"
#include "ui/program/program.h"
#include "ui/program/startup_error.h"
#include "hostednet/data_directory.h"
#include "hostednet/output_files.h"
#include "storage/settings_store.h"
#include "ui/main_window/tform1.h"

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
  // The Start/Stop button overlaps the foot of the Internet clip by design; it must stay above it. The
  // overlays lie on the device list, made before them, and would be hidden under it.
  for (widgets::Control* above : std::initializer_list<widgets::Control*>{&btn4, &txt1, &txt2}) above->BringToFront();

  // Code that runs before the language sweep already speaks the stored language.
  SetLanguage(LanguageOf(settings_->Read(storage::settings::kLanguage)));

  SetClientWidth(sizes_.NarrowWidth);

  exitRequested_ = false;
  hiddenInTray_ = false;
  stopMonitorAfterTick_ = false;
  monitorRanOnce_ = false;
  app_.Devices().Reset();

  LoadSharing();
}

void TForm1::FormDestroy() {
  if (!settings_) return;
  settings_->MarkReadOnlyAtExit();
  settings_.reset();
}

}  // namespace qlx::ui
