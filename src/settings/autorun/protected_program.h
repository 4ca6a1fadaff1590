#pragma once
// Whether a program may be started at every user's log-on: only when no one but the administrators
// and the system can replace it. A copy in a folder other users may write to would otherwise run
// whatever one of them put in its place, with an administrator's rights.
#include <string>

#include "platform/access_rights.h"
#include "platform/file_system.h"

namespace qlx::settings {

// Whether no account but the system, the administrators (with the system's installer service and the
// account running the asking program, which runs as an administrator) may change the object: write
// or add to it, delete in it, or change its access list or owner. Entries passed on to what a folder
// holds count, since they reach the program's files.
bool OnlyAdministratorsMayChange(const platform::AccessRights& rights);

// Both the folder the executable lies in and the executable itself; false when either cannot be read.
bool OnlyAdministratorsMayChangeProgram(platform::FileSystem& files, const std::string& executablePath);

}  // namespace qlx::settings
