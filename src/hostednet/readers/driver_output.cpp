/*
 * Scans `netsh wlan show drivers` output line by line for the hosted-network support line in
 * either language. All such lines reduce to one answer: a yes anywhere wins, otherwise a no found
 * wins, otherwise the answer is unknown.
 */
#include "hostednet/readers/driver_output.h"

#include <optional>

#include "hostednet/readers/console_literals.h"
#include "text/lines.h"

namespace qlx::hostednet {
namespace {

using namespace literals;

std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  // Trims both ends, so "  Yes  " becomes "Yes" and an all-blank text becomes empty.
  return text.substr(first, last - first + 1);
}

bool EqualsAsciiIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Only ASCII letters are folded, which suits the English values; any other byte must match
    // exactly.
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The answer of one support line; nothing when the line is not one or its value is neither answer.
std::optional<bool> SupportAnswer(std::string_view line) {
  // The first colon splits the label from the value; trimming both sides means padding of any
  // width before the colon still matches.
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view label = TrimBlanks(line.substr(0, colon));
  const std::string_view value = TrimBlanks(line.substr(colon + 1));
  if (label == En(kEnHostedSupportLabel)) {
    if (EqualsAsciiIgnoringCase(value, kEnYes)) return true;
    if (EqualsAsciiIgnoringCase(value, kEnNo)) return false;
  } else if (label == Ru(kRuHostedSupportLabel)) {
    for (std::string_view yes : kRuYes) {
      if (value == Ru(yes)) return true;
    }
    for (std::string_view no : kRuNo) {
      if (value == Ru(no)) return false;
    }
  }
  return std::nullopt;
}

}  // namespace

HostedNetworkSupport ReadHostedNetworkSupport(std::string_view bytes) {
  HostedNetworkSupport found = HostedNetworkSupport::Unknown;
  for (std::string_view line : text::SplitLines(bytes)) {
    const std::optional<bool> answer = SupportAnswer(line);
    if (!answer) continue;
    // One supporting adapter is enough to start on.
    if (*answer) return HostedNetworkSupport::Supported;
    // A no is remembered but the scan goes on, since a later adapter may still say yes.
    found = HostedNetworkSupport::NotSupported;
  }
  return found;
}

}  // namespace qlx::hostednet
