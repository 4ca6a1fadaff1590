/*
 * Works on the data directory's output and settings files, retrying file actions that another
 * process may be blocking. Each retrying function hands its attempt to PollUntil. PollUntil tries
 * at once, then sleeps between tries, and stops on the first success or once the bound's limit has
 * passed.
 */
#include "hostednet/output_files.h"

#include "hostednet/data_directory.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "text/lines.h"

namespace qlx::hostednet {
namespace {

// Runs `attempt` at once and then every interval until it succeeds or the bound has passed.
template <typename Attempt>
bool PollUntil(platform::Clock& clock, PollBound bound, Attempt attempt) {
  const std::uint64_t start = clock.NowMs();
  for (;;) {
    if (attempt()) return true;
    const std::uint64_t elapsed = clock.NowMs() - start;
    // A zero limit gives exactly one try.
    if (elapsed >= bound.limitMs) return false;
    const std::uint64_t left = bound.limitMs - elapsed;
    // The last sleep is cut to the time left. With a limit of 1000, an interval of 300 and 900
    // elapsed, it sleeps 100, so the attempt gets one final try at the limit itself.
    clock.SleepMs(static_cast<std::uint32_t>(left < bound.intervalMs ? left : bound.intervalMs));
  }
}

}  // namespace

std::string ReadOutputLine(platform::FileSystem& files, std::string_view dataDirectory,
                           std::string_view name, int lineNumber) {
  const auto content = files.ReadFile(DataFilePath(files, dataDirectory, name));
  // A missing or unreadable file reads as empty text, the same as a line past the end.
  if (!content) return {};
  return std::string(text::LineAt(*content, lineNumber));
}

bool ClearOutputFile(platform::FileSystem& files, platform::Clock& clock, std::string_view dataDirectory,
                     std::string_view name, PollBound bound) {
  const std::string path = DataFilePath(files, dataDirectory, name);
  return PollUntil(clock, bound, [&] { return files.WriteFile(path, {}); });
}

bool WaitForFile(platform::FileSystem& files, platform::Clock& clock, const std::string& path,
                 PollBound bound) {
  return PollUntil(clock, bound, [&] { return files.CanOpenForReading(path); });
}

bool EnsureSettingsFile(platform::FileSystem& files, platform::Clock& clock, const std::string& path,
                        PollBound bound) {
  return PollUntil(clock, bound, [&] {
    if (files.CanOpenForReading(path)) return true;
    // A file that exists but cannot be opened is not overwritten; this try fails and the next one
    // waits.
    if (files.FileExists(path)) return false;
    // Creates an empty read-only file, and counts the try as a success only if the new file can
    // then be opened for reading.
    return files.WriteFile(path, {}) && files.SetReadOnly(path, true) && files.CanOpenForReading(path);
  });
}

}  // namespace qlx::hostednet
