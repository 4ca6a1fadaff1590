#pragma once
// Runs a program (an installer, an uninstaller) on a desktop and waits until it and every process it
// started have ended. An NSIS uninstaller copies itself to the temporary folder, starts the copy and
// ends at once: only the whole tree says when the work is done.
#include <optional>
#include <string>

namespace qlx::e2e {

struct TreeRun {
  // The exit code of the program itself; nothing when it could not be started.
  std::optional<unsigned long> exitCode;
  // Whether every process of the tree ended within the bound (false too when the job could not tell).
  bool ended = false;
  double seconds = 0;  // from the start to the end of the last process
};

// Runs `commandLine` (quoted as the system takes it) on `desktop`, with `folder` as its working
// directory, inside a job, and waits up to `limitMs` for the job to empty.
TreeRun RunProcessTree(const std::wstring& commandLine, const std::wstring& desktop, const std::wstring& folder,
                       unsigned limitMs);

}  // namespace qlx::e2e
