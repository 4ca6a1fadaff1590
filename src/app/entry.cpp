/*
 * Turns the command line's first argument into relaunch parameter text and makes the entry
 * decision through EntryPlatform. Rights are checked first, and the instance is claimed only by a
 * process that has them, so a start without rights never touches the instance mutex.
 */
#include "app/entry.h"

namespace qlx::app {

std::string RelaunchParameters(const std::optional<std::string>& firstArgument) {
  if (!firstArgument) return {};
  const std::string& arg = *firstArgument;
  // An empty argument is quoted as well, so the relaunched process still sees one argument instead
  // of none.
  const bool needsQuotes = arg.empty() || arg.find_first_of(" \t\"") != std::string::npos;
  if (!needsQuotes) return arg;
  // Backslashes are literal except before a quote, where they must be doubled; a quote is escaped.
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are counted and written only when the next character is known. Example: in the
    // argument x y\"z, the backslash before the quote becomes 1*2+1 = 3 backslashes and then the
    // quote, giving "x y\\\"z".
    quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    quoted.push_back(c);
  }
  quoted.append(backslashes * 2, '\\');
  quoted.push_back('"');
  return quoted;
}

EntryOutcome DecideEntry(EntryPlatform& platform, const std::optional<std::string>& firstArgument) {
  if (!platform.IsUserAdmin()) {
    // A system without elevation, or a relaunch that was refused or failed, ends the process
    // instead of running it without rights.
    if (platform.SupportsElevation() && platform.RelaunchElevated(RelaunchParameters(firstArgument))) {
      return EntryOutcome::RelaunchedElevated;
    }
    return EntryOutcome::EndedWithoutRights;
  }
  if (platform.AnotherInstanceRunning()) {
    platform.ActivateRunningInstance();
    return EntryOutcome::HandedOver;
  }
  return EntryOutcome::StartNormally;
}

}  // namespace qlx::app
