/*
 * Reads each dialog option from the settings store by its schema key, one read per field, and
 * gives the result to the caller. The hidden-start choice is read on its own, as a flag.
 */
#include "settings/dialog_options.h"

#include "storage/settings_schema.h"

namespace qlx::ui {

DialogOptions ReadDialogOptions(const storage::SettingsStore& store) {
  namespace keys = storage::settings;
  DialogOptions options;
  options.showKey = store.Read(keys::kShowPas);
  options.showDeviceList = store.Read(keys::kDevices);
  options.autoUpdate = store.Read(keys::kAutoUpdate);
  options.startAtLaunch = store.Read(keys::kAtStartup);
  // The stored number becomes the combo index unchanged, with no range check here.
  options.sleepAction = store.Read(keys::kAction);
  options.sound = store.Read(keys::kSound);
  return options;
}

bool ReadHiddenAutoRun(const storage::SettingsStore& store) { return store.Read(storage::settings::kHide) != 0; }

}  // namespace qlx::ui
