#pragma once
// A data folder where the program's own would be: blanks and Cyrillic in its path, as an install
// under Program Files on a Russian system has.
#include <string>

#include "platform/file_system.h"

namespace qlx::soak {

// Makes `root` (if need be) and root\Program Files\Квиллокс\Data, and returns the latter's path;
// throws std::runtime_error when a level cannot be made.
std::string MakeInstallDataFolder(platform::FileSystem& files, const std::string& root);

}  // namespace qlx::soak
