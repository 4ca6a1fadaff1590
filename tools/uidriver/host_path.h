#pragma once
// File names from a script: a Unix path such as /tmp/shot.bmp, given to the driver running under
// Wine, is turned into the Windows name of the same file; every other name is used as it is.
#include <string>

namespace qlx::uidriver {

std::wstring HostPath(const std::string& utf8Path);

}  // namespace qlx::uidriver
