/*
 * Classifies the first lines of netsh answers by exact comparison with each literal's CP866
 * Russian bytes and its English form. Nothing is trimmed, so the trailing blank most literals
 * carry must be present in the line.
 */
#include "hostednet/readers/command_answers.h"

#include "hostednet/readers/console_literals.h"

namespace qlx::hostednet {

using namespace literals;

bool IsRightsLine(std::string_view line1) { return line1 == Ru(kRuRightsLine) || line1 == En(kEnRightsLine); }

StartAnswer ReadStartAnswer(std::string_view line1) {
  if (IsRightsLine(line1)) return StartAnswer::NoRights;
  if (line1 == Ru(kRuStartFailedLine) || line1 == En(kEnStartFailedLine)) return StartAnswer::AdapterOff;
  return StartAnswer::Other;
}

bool IsStartedAnswer(std::string_view line1) {
  return line1 == Ru(kRuStartedLine) || line1 == En(kEnStartedLine);
}

bool IsConfigurationSuccess(std::string_view line1, std::string_view line2, std::string_view line3) {
  const std::string_view lines[3] = {line1, line2, line3};
  // All three lines must match one language's triple in order, so a Russian first line followed by
  // English second and third lines fails both passes.
  auto allMatch = [&](auto encode, const std::string_view(&expected)[3]) {
    for (int i = 0; i < 3; ++i) {
      if (lines[i] != encode(expected[i])) return false;
    }
    return true;
  };
  return allMatch([](std::string_view t) -> std::string_view { return Ru(t); }, kRuConfigured) ||
         allMatch([](std::string_view t) { return En(t); }, kEnConfigured);
}

bool IsUnknownInterfaceLine(std::string_view line1) {
  return line1 == Ru(kRuUnknownInterface) || line1 == En(kEnUnknownInterface);
}

// "\r\n" or "  \r\n" counts as success; any other character fails.
bool IsInterfaceChangeSuccess(std::string_view output) {
  if (output.empty()) return false;
  return output.find_first_not_of(" \r\n") == std::string_view::npos;
}

}  // namespace qlx::hostednet
