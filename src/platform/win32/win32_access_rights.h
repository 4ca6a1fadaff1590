#pragma once
// Reading a file's or folder's owner and access list (with the account the program runs as), and
// giving a folder a list of its own.
#include <optional>
#include <string>

#include "platform/access_rights.h"

namespace qlx::platform::win32 {

std::optional<AccessRights> ReadAccessRightsOf(const std::string& path);

// Gives the file or folder the access list written in the system's text form ("D:P(A;OICI;FA;;;SY)..."),
// protected from the folder above; what lies inside and inherits gets it too. False when refused.
bool GiveProtectedAccessList(const std::string& path, const wchar_t* list);

}  // namespace qlx::platform::win32
