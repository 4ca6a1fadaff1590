#pragma once
// Runs a console program of the system the scenario runs on (reg.exe, for example) and keeps what it
// printed, so a scenario can read the machine's state the way an administrator would.
#include <string>
#include <vector>

namespace qlx::e2e {

struct ConsoleRun {
  int exitCode = -1;   // -1 when it could not be started or did not end in time
  std::string output;  // standard output and standard error together, decoded from the OEM code page to UTF-8
};

// Runs `program` (a path, or a name the system finds) with `arguments`, each quoted as needed, and
// waits up to `limitMs` for it to end.
ConsoleRun RunConsoleProgram(const std::string& program, const std::vector<std::string>& arguments,
                             unsigned limitMs = 30000);

}  // namespace qlx::e2e
