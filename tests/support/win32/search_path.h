#pragma once
// Test programs that run helper programs through cmd.exe put the helpers' folder first in PATH, so
// that cmd finds them by bare name before the system's own programs of that name.
#include <string>

namespace qlx::testing {

// Puts `folder` first in this process's PATH (inherited by everything it starts) and returns the
// PATH it replaced.
std::wstring PutFolderFirstOnPath(const std::wstring& folder);

// The folder of this program's own executable.
std::wstring ProgramFolder();

}  // namespace qlx::testing
