#pragma once
// The one command-line argument the program uses: the first, as the system's own parser splits the
// line (surrounding quotes removed), in UTF-8.
#include <optional>
#include <string>

namespace qlx::platform::win32 {

// `commandLine` is the whole line, program name first, as GetCommandLineW gives it. Nothing when the
// line has no argument after the program name.
std::optional<std::string> FirstArgumentOf(const wchar_t* commandLine);

}  // namespace qlx::platform::win32
