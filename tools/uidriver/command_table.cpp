#include "command.h"
#include "driver_error.h"
#include "window_target.h"

namespace qlx::uidriver {

UINT TimeoutOf(const ParsedArgs& args) {
  std::int64_t ms = args.Number("--timeout", kDefaultTimeoutMs);
  if (ms < 1 || ms > 24 * 3600 * 1000) throw UsageError("--timeout must be between 1 and 86400000 ms");
  return static_cast<UINT>(ms);
}

Delivery DeliveryOf(const ParsedArgs& args) { return args.Has("--post") ? Delivery::kPost : Delivery::kSend; }

const std::vector<Command>& AllCommands() {
  static const std::vector<Command> commands = [] {
    std::vector<Command> list;
    AddFindCommands(list);
    AddReadCommands(list);
    AddListViewCommands(list);
    AddActionCommands(list);
    AddTrayCommands(list);
    AddTrayIconsCommand(list);
    AddWaitCommand(list);
    AddScreenshotCommand(list);
    AddAnswerTimeCommand(list);
    return list;
  }();
  return commands;
}

const Command* FindCommand(std::string_view name) {
  for (const Command& command : AllCommands()) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

void RunCommand(const Command& command, const std::vector<std::string>& words, std::string& out) {
  std::vector<OptionRule> known = command.options;
  if (command.takesWindow) {
    std::vector<OptionRule> window = TargetOptions();
    known.insert(known.end(), window.begin(), window.end());
  }
  ParsedArgs args = ParsedArgs::Parse(words, known, command.maxPositionals == kCommandFollows);
  if (command.maxPositionals >= 0 && args.positionals().size() > static_cast<size_t>(command.maxPositionals)) {
    throw UsageError("unexpected word \"" + args.positionals()[static_cast<size_t>(command.maxPositionals)] +
                     "\" for " + std::string(command.name));
  }
  command.run(args, out);
}

}  // namespace qlx::uidriver
