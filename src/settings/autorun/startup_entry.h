#pragma once
// Starting with Windows: the program's value in the machine-wide start-up list, whose data is the
// quoted path of the program, followed by " runhide" for a start hidden in the tray. The settings
// file mirrors the hidden start under [AutoRun] Hide while the value exists.
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/startup_list.h"
#include "storage/settings_store.h"

namespace qlx::settings {

// The value's name: the program's title.
inline constexpr std::string_view kStartupValueName = "Quillox";
// The first argument that starts the program hidden in the tray; compared exactly.
inline constexpr std::string_view kHiddenStartArgument = "runhide";

// "\"<path>\"" or "\"<path>\" runhide".
std::string StartupCommandLine(std::string_view executablePath, bool hidden);
// Whether the data's last seven characters are "runhide" (a value written by someone else counts too).
bool StartsHidden(std::string_view data);

enum class StartupChange {
  Added,         // written (or rewritten with the other start mode)
  Removed,
  AddFailed,     // the value could not be written (no administrator rights, for example)
  RemoveFailed,  // the list could not be opened or the value stays
  // Not written: users other than the administrators may change the program or its folder, so the
  // entry would run whatever they put there. The list and the applied choice are left as they were.
  ProgramNotProtected,
};

class StartupEntry {
 public:
  StartupEntry(platform::StartupList& list, platform::FileSystem& files, std::string executablePath);

  // Reads the list: whether the value exists (nothing when the list cannot be opened, and then the
  // applied state is kept). While it exists, "Hide" is written to follow its data; a failed write
  // is of no consequence, the file keeps the older mirror.
  std::optional<bool> Check(storage::SettingsStore& store);

  // What the list held at the last check or was last set to by Apply.
  bool AutoRunApplied() const { return autoRunApplied_; }
  // Whether the last load or Apply chose the start with the window shown.
  bool NoMinimizeApplied() const { return noMinimizeApplied_; }
  void SetNoMinimizeApplied(bool shown) { noMinimizeApplied_ = shown; }

  // Apply touches the list only when the dialog's choice differs from what was applied last.
  bool ChoiceDiffers(bool autoRun, bool shown) const;
  // Takes the choice as applied, then adds, replaces or removes the value; a value is added or
  // replaced only for a program that no one but the administrators may change.
  StartupChange Apply(bool autoRun, bool shown);

 private:
  platform::StartupList& list_;
  platform::FileSystem& files_;
  std::string executablePath_;
  bool autoRunApplied_ = false;
  bool noMinimizeApplied_ = false;
};

}  // namespace qlx::settings
