#include "net_text.h"
#include "netsh_commands.h"

namespace qlx::hostsim {

namespace {

CommandOutcome NotRegistered(const HostState& state) {
  ConsoleOutput out(state.language);
  out.Line("An interface with this name is not registered with the router.",
           "Интерфейс с таким именем не зарегистрирован на маршрутизаторе.");
  out.Blank();
  return Answered(out.bytes(), 1, false);
}

CommandOutcome Refused(const HostState& state) {
  ConsoleOutput out(state.language);
  out.Line("The parameter is incorrect.", "Параметр задан неверно.");
  out.Blank();
  return Answered(out.bytes(), 1, false);
}

}  // namespace

CommandOutcome SetInterface(HostState& state, const Arguments& parameters) {
  std::optional<std::string> name, admin;
  for (const std::string& argument : parameters) {
    auto parameter = SplitParameter(argument);
    if (parameter && (parameter->name == "name" || parameter->name == "interface")) {
      name = parameter->value;
    } else if (parameter && parameter->name == "admin") {
      admin = parameter->value;
    } else if (!parameter && !name) {
      name = argument;  // netsh also takes the name and the state without their tags
    } else if (!parameter && !admin) {
      admin = argument;
    } else {
      return Refused(state);
    }
  }
  if (!name || !admin) return Refused(state);
  const bool enable = EqualsIgnoringCase(*admin, "enabled") || EqualsIgnoringCase(*admin, "enable");
  const bool disable = EqualsIgnoringCase(*admin, "disabled") || EqualsIgnoringCase(*admin, "disable");
  if (!enable && !disable) return Refused(state);

  // Without rights a Windows 7 netsh answers with the unknown-name line too, and the program relies
  // on exactly that line to tell the user about rights.
  if (!state.rights) return NotRegistered(state);
  Adapter* adapter = nullptr;
  for (Adapter& candidate : state.adapters) {
    if (EqualsIgnoringCase(candidate.name, *name)) {
      adapter = &candidate;
      break;
    }
  }
  // The hosted network's virtual adapter exists only while the radio and the driver allow it.
  if (!adapter || (adapter->kind == AdapterKind::Hosted && !HostedAdapterPresent(state) && !VirtualAdapterUp(state))) {
    return NotRegistered(state);
  }

  bool changed = adapter->enabled != enable;
  adapter->enabled = enable;
  // Without the Wi-Fi adapter or the virtual one the hosted network stops and the hotspot goes off.
  if (StopWhatCannotRun(state)) changed = true;
  ConsoleOutput out(state.language);
  out.Blank();
  return Answered(out.bytes(), 0, changed);
}

}  // namespace qlx::hostsim
