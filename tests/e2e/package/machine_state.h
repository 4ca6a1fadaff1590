#pragma once
// What an install leaves on the machine, read the way the system's own tools read it: folders the
// shell knows, the 64-bit registry view, shortcut targets, the files below a folder.
#include <optional>
#include <string>
#include <vector>

namespace qlx::e2e {

// Folders of the whole machine, as Windows paths.
std::string ProgramFilesFolder();
std::string CommonStartMenuProgramsFolder();
std::string PublicDesktopFolder();

// Values under HKEY_LOCAL_MACHINE in the 64-bit view; nothing when the value (or key) is missing or of
// another type.
std::optional<std::string> MachineText(const std::string& key, const std::string& value);
std::optional<unsigned long> MachineNumber(const std::string& key, const std::string& value);
bool MachineKeyExists(const std::string& key);

// The program a shortcut (.lnk) starts; nothing when it cannot be read.
std::optional<std::string> ShortcutTarget(const std::string& shortcutPath);

// Every file below `folder`, as paths relative to it ("Data\\L.avi"), sorted; empty when the folder
// is missing.
std::vector<std::string> FilesBelow(const std::string& folder);
bool PathExists(const std::string& path);
// Removes a folder with everything below it, read-only files too (the program keeps its settings file
// read-only); false when something stays.
bool RemoveFolderTree(const std::string& folder);
// The bytes of a file; nothing when it cannot be read.
std::optional<std::string> FileBytes(const std::string& path);

}  // namespace qlx::e2e
