#pragma once
// Reading back, emptying and waiting for the files that commands write into the data directory, and
// making sure the settings file exists at start-up. Waits are bounded: each routine tries at once,
// then polls until its bound, and says whether it succeeded.
#include <cstdint>
#include <string>
#include <string_view>

namespace qlx::platform {
class Clock;
class FileSystem;
}  // namespace qlx::platform

namespace qlx::hostednet {

struct PollBound {
  std::uint32_t limitMs;     // give up after this long
  std::uint32_t intervalMs;  // between two attempts
};

// A file that a finished command wrote, or the settings file, is there at once in practice; the bound
// only keeps a broken folder from freezing the program.
inline constexpr PollBound kFileWaitBound{5000, 100};
// Emptying fails only while something holds the file; give that a moment, not more, because the
// monitor empties a file every few seconds.
inline constexpr PollBound kClearBound{1000, 50};

// Line `lineNumber` (1-based; 0 and below read line 1) of a data-directory file, without its line end
// (CR LF, or a lone LF). Empty past the end of the file and when the file cannot be read.
std::string ReadOutputLine(platform::FileSystem& files, std::string_view dataDirectory,
                           std::string_view name, int lineNumber);

// Makes the data-directory file exist and be empty.
bool ClearOutputFile(platform::FileSystem& files, platform::Clock& clock, std::string_view dataDirectory,
                     std::string_view name, PollBound bound = kClearBound);

// Returns once the file can be opened for reading (true), or at the bound (false).
bool WaitForFile(platform::FileSystem& files, platform::Clock& clock, const std::string& path,
                 PollBound bound = kFileWaitBound);

// Returns true once the settings file can be opened for reading. A missing file is created empty
// and read-only. A file that exists but cannot be opened is never recreated: its settings would be
// lost; it is waited for until the bound.
bool EnsureSettingsFile(platform::FileSystem& files, platform::Clock& clock, const std::string& path,
                        PollBound bound = kFileWaitBound);

}  // namespace qlx::hostednet
