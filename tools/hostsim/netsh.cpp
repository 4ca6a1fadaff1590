/*
 * Dispatches a netsh command line to the simulated context handlers by its leading keywords,
 * compared without regard to case. Only the exact keyword shapes below are routed. Every other
 * line, including a known context with extra or missing arguments, falls through to the not-found
 * answer, which echoes the arguments joined by single spaces with exit code 1.
 */
#include "net_text.h"
#include "netsh_commands.h"

namespace qlx::hostsim {

std::optional<NamedParameter> SplitParameter(const std::string& argument) {
  const size_t equals = argument.find('=');
  if (equals == std::string::npos) return std::nullopt;
  // Only the name is lowered; the value keeps its case and any later '=' characters.
  return NamedParameter{AsciiLower(argument.substr(0, equals)), argument.substr(equals + 1)};
}

CommandOutcome UnknownNetshCommand(const HostState& state, const Arguments& args) {
  std::string line;
  for (const std::string& arg : args) {
    if (!line.empty()) line += ' ';
    line += arg;
  }
  ConsoleOutput out(state.language);
  out.Line("The following command was not found: " + line + ".",
           "Следующая команда не найдена: " + line + ".");
  return Answered(out.bytes(), 1, false);
}

namespace {

// An out-of-range index counts as no match, so short argument lists need no separate size checks.
bool Is(const Arguments& args, size_t index, std::string_view keyword) {
  return index < args.size() && EqualsIgnoringCase(args[index], keyword);
}

Arguments From(const Arguments& args, size_t first) {
  return first < args.size() ? Arguments(args.begin() + static_cast<std::ptrdiff_t>(first), args.end())
                             : Arguments{};
}

// Accepts exactly one trailing argument: either the bare keyword or the setting=security
// parameter.
bool AsksForSecurity(const Arguments& rest) {
  if (rest.size() != 1) return false;
  if (EqualsIgnoringCase(rest[0], "security")) return true;
  auto parameter = SplitParameter(rest[0]);
  return parameter && parameter->name == "setting" && EqualsIgnoringCase(parameter->value, "security");
}

}  // namespace

CommandOutcome RunNetsh(HostState& state, const Arguments& args, std::int64_t nowMs) {
  // A "show" with any other trailing arguments, or a start or stop with trailing arguments, drops
  // out of this block and ends as an unknown command.
  if (Is(args, 0, "wlan") && Is(args, 2, "hostednetwork")) {
    const Arguments rest = From(args, 3);
    if (Is(args, 1, "show")) {
      if (rest.empty()) return ShowHostedNetwork(state);
      if (AsksForSecurity(rest)) return ShowHostedNetworkSecurity(state);
    } else if (Is(args, 1, "start") && rest.empty()) {
      return StartCommand(state, nowMs);
    } else if (Is(args, 1, "stop") && rest.empty()) {
      return StopCommand(state);
    } else if (Is(args, 1, "set")) {
      return SetHostedNetwork(state, rest);
    }
  }
  // The size check refuses extra words after "drivers".
  if (Is(args, 0, "wlan") && Is(args, 1, "show") && Is(args, 2, "drivers") && args.size() == 3) {
    return ShowDrivers(state);
  }
  if (Is(args, 0, "interface") && Is(args, 1, "set") && Is(args, 2, "interface")) {
    return SetInterface(state, From(args, 3));
  }
  return UnknownNetshCommand(state, args);
}

}  // namespace qlx::hostsim
