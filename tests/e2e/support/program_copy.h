#pragma once
// A copy of the built Quillox.exe in a folder of its own, with the clips in Data\ and the
// simulator's connect.dll beside it, so every scenario starts from a fresh data folder and the
// Internet check answers from the simulated host.
#include <optional>
#include <string>

namespace qlx::e2e {

class ProgramCopy {
 public:
  // Copies into `folder` (Windows path), which is made when missing.
  explicit ProgramCopy(std::string folder);

  const std::string& Folder() const { return folder_; }
  std::string ExecutablePath() const { return folder_ + "\\Quillox.exe"; }
  std::string DataFolder() const { return folder_ + "\\Data"; }
  std::string SettingsPath() const { return DataFolder() + "\\Settings.ini"; }

  // Writes Data\Settings.ini (WriteSettingsFile).
  void WriteSettings(const std::string& iniText) const;
  // The settings file as the program left it (ReadSettingsFile).
  std::optional<std::string> ReadSettings() const;

 private:
  std::string folder_;
};

// Writes a settings file from UTF-8 text, as UTF-16 with a byte-order mark (a form the system's
// profile functions read on every code page, so Russian values survive on an English system).
void WriteSettingsFile(const std::string& path, const std::string& iniText);
// A settings file decoded to UTF-8; nothing when it is missing.
std::optional<std::string> ReadSettingsFile(const std::string& path);

// The value of `key` in `[section]` of a settings file's text (names compared without regard to case,
// as the system's profile functions do); nothing when the key is not there.
std::optional<std::string> IniValue(const std::string& iniText, const std::string& section, const std::string& key);

}  // namespace qlx::e2e
