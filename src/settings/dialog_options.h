#pragma once
// The options the settings dialog keeps in its controls, as the settings file holds them. The dialog
// loads them at its creation and again whenever it closes without OK, so its controls always end up
// showing what was last applied.
#include "storage/settings_store.h"

namespace qlx::ui {

struct DialogOptions {
  bool showKey = false;           // chk1: the key fields show their text in clear
  bool showDeviceList = false;    // chk2
  bool autoUpdate = true;         // chk3: the monitor timer runs
  bool startAtLaunch = false;     // chk4: start the access point when the program starts
  int sleepAction = 0;            // cbb2's index: 0 shut down, 1 hibernate; other values select nothing
  bool sound = true;              // chk6

  friend bool operator==(const DialogOptions&, const DialogOptions&) = default;
};

// Reads every option with its default; a missing or unreadable file gives the defaults.
DialogOptions ReadDialogOptions(const storage::SettingsStore& store);

// Whether the start with Windows is to be hidden in the tray (rb2) rather than shown (rb1). Any
// non-zero number asks for the hidden start, not only 1.
bool ReadHiddenAutoRun(const storage::SettingsStore& store);

}  // namespace qlx::ui
