#pragma once
// Where the running program's file is: the data folder and connect.dll lie beside it, and the
// elevated relaunch starts it again.
#include <string>

namespace qlx::platform::win32 {

// Full path of the running executable; empty when the system cannot tell.
std::wstring OwnExecutablePath();

}  // namespace qlx::platform::win32
