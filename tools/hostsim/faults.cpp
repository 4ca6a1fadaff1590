/*
 * Applies the faults a test has set for a program: finds a program's fault and counts its runs
 * down, makes fixed meaningless console bytes, and cuts output down to its first lines.
 */
#include "faults.h"

#include <algorithm>
#include <cstdint>

namespace qlx::hostsim {

std::optional<Fault> TakeFault(HostState& state, std::string_view program) {
  auto it = std::find_if(state.faults.begin(), state.faults.end(),
                         [program](const Fault& fault) { return fault.program == program; });
  if (it == state.faults.end()) return std::nullopt;
  Fault fault = *it;
  // A count of -1 is never decremented, so that fault stays for every run; a count of 1 drops to 0
  // and the fault is erased, while the returned copy still shows 1.
  if (it->remainingRuns > 0 && --it->remainingRuns == 0) state.faults.erase(it);
  return fault;
}

std::string GarbageOutput() {
  // A fixed sequence, so that a test sees the same bytes every run.
  std::uint32_t seed = 0x2545F491u;
  std::string bytes;
  for (int line = 0; line < 24; ++line) {
    for (int column = 0; column < 48; ++column) {
      seed = seed * 1664525u + 1013904223u;
      // The top byte modulo 0xDE is 0 to 221, so every character lies in 0x21 to 0xFE and no
      // space, control character or line end appears inside a line.
      unsigned char c = static_cast<unsigned char>(0x21 + (seed >> 24) % 0xDE);
      bytes += static_cast<char>(c);
    }
    bytes += "\r\n";
  }
  return bytes;
}

std::string FirstLines(std::string_view output, std::int64_t lines) {
  size_t end = 0;
  for (std::int64_t kept = 0; kept < lines && end < output.size(); ++kept) {
    const size_t newline = output.find('\n', end);
    end = newline == std::string_view::npos ? output.size() : newline + 1;
  }
  return std::string(output.substr(0, end));
}

}  // namespace qlx::hostsim
