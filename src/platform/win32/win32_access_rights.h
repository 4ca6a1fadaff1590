#pragma once
// Reading a file's or folder's owner and access list, and the account the program runs as.
#include <optional>
#include <string>

#include "platform/access_rights.h"

namespace qlx::platform::win32 {

std::optional<AccessRights> ReadAccessRightsOf(const std::string& path);

}  // namespace qlx::platform::win32
