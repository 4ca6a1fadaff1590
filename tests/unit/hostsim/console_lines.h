#pragma once
// Reading simulated console output in tests: raw lines (bytes in the console code page) by 1-based
// number, and the literal a line must equal, encoded the same way.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console_command.h"
#include "host_state.h"
#include "text/console_text.h"

namespace qlx::hostsim::testing {

// The output's lines without their CR LF; a line that does not end with CR LF fails the test.
inline std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < bytes.size()) {
    const size_t end = bytes.find("\r\n", pos);
    if (end == std::string_view::npos) {
      ADD_FAILURE() << "output does not end with CR LF: " << bytes.substr(pos);
      lines.emplace_back(bytes.substr(pos));
      break;
    }
    lines.emplace_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

// 1-based line of the output, empty past the end.
inline std::string LineOf(std::string_view bytes, size_t number) {
  const auto lines = SplitLines(bytes);
  return number >= 1 && number <= lines.size() ? lines[number - 1] : std::string();
}

// A UTF-8 literal as the console of `language` prints it.
inline std::string Console(std::string_view utf8, Language language) {
  return text::InPage(utf8, ConsolePage(language));
}

// The whole output decoded to UTF-8, for readable failure messages.
inline std::string Readable(std::string_view bytes, Language language) {
  return text::DecodeToUtf8(bytes, ConsolePage(language));
}

// Runs one command line given as words ("netsh", "wlan", ...).
inline CommandOutcome Exec(HostState& state, std::vector<std::string> argv, std::int64_t nowMs = 1'000'000) {
  return RunConsoleCommand(state, argv, nowMs);
}

// UTF-8 sample text written with "\n" line ends, as the console prints it (CR LF, code page).
inline std::string Sample(std::string_view utf8, Language language) {
  std::string bytes;
  size_t pos = 0;
  while (pos < utf8.size()) {
    size_t end = utf8.find('\n', pos);
    if (end == std::string_view::npos) end = utf8.size();
    bytes += Console(utf8.substr(pos, end - pos), language) + "\r\n";
    pos = end + 1;
  }
  return bytes;
}

}  // namespace qlx::hostsim::testing
