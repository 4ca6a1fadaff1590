/*
 * Keeps the program's start-up list value in step with the dialog. Check reads the list and
 * records whether the value exists, ChoiceDiffers compares a new choice with the applied one, and
 * Apply adds or removes the value. The applied flags live only in this object: Check sets the
 * auto-run flag, while the shown flag comes from Apply or SetNoMinimizeApplied.
 */
#include "settings/autorun/startup_entry.h"

#include <utility>

#include "settings/autorun/protected_program.h"
#include "storage/settings_error.h"
#include "storage/settings_schema.h"

namespace qlx::settings {

std::string StartupCommandLine(std::string_view executablePath, bool hidden) {
  std::string data = "\"";
  data.append(executablePath);
  data.push_back('"');
  if (hidden) {
    data.push_back(' ');
    data.append(kHiddenStartArgument);
  }
  return data;
}

bool StartsHidden(std::string_view data) {
  // Data no longer than the argument is compared whole: "\"C:\\Q.exe\" runhide" ends in "runhide"
  // and is true; "runhide" alone is true; "hide" is false.
  const std::string_view tail = data.size() > kHiddenStartArgument.size()
                                    ? data.substr(data.size() - kHiddenStartArgument.size())
                                    : data;
  return tail == kHiddenStartArgument;
}

StartupEntry::StartupEntry(platform::StartupList& list, platform::FileSystem& files, std::string executablePath)
    : list_(list), files_(files), executablePath_(std::move(executablePath)) {}

std::optional<bool> StartupEntry::Check(storage::SettingsStore& store) {
  storage::SettingsWriteBatch batch = store.BeginWrite();
  const platform::StartupValue value = list_.Read(kStartupValueName);
  // An unreadable list leaves autoRunApplied_ as it was.
  if (value.state == platform::StartupValue::State::Unavailable) return std::nullopt;
  autoRunApplied_ = value.state == platform::StartupValue::State::Present;
  if (autoRunApplied_) {
    try {
      batch.Write(storage::settings::kHide, StartsHidden(value.data) ? 1 : 0);
    } catch (const storage::SettingsError&) {
      // The mirror keeps its older value; the list itself is what counts.
    }
  }
  return autoRunApplied_;
}

bool StartupEntry::ChoiceDiffers(bool autoRun, bool shown) const {
  // Either flag differing is enough; both equal means Apply has nothing to do.
  return shown != noMinimizeApplied_ || autoRun != autoRunApplied_;
}

StartupChange StartupEntry::Apply(bool autoRun, bool shown) {
  // The protection check guards adding only, and it returns before the flags change, so
  // ChoiceDiffers still reports the choice as pending. Removing the value always proceeds.
  if (autoRun && !OnlyAdministratorsMayChangeProgram(files_, executablePath_)) return StartupChange::ProgramNotProtected;
  autoRunApplied_ = autoRun;
  noMinimizeApplied_ = shown;
  if (autoRun) {
    // A window not shown means a hidden start: shown=false appends " runhide".
    return list_.Write(kStartupValueName, StartupCommandLine(executablePath_, !shown)) ? StartupChange::Added
                                                                                       : StartupChange::AddFailed;
  }
  // With auto-run off, the value is removed whatever the shown choice.
  return list_.Remove(kStartupValueName) ? StartupChange::Removed : StartupChange::RemoveFailed;
}

}  // namespace qlx::settings
