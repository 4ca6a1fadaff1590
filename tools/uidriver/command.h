#pragma once
// One driver command: its name, its help line, the options it takes and the function that runs it.
// A command writes its answer into `out`; it reports trouble by throwing Failure or UsageError.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "message_send.h"
#include "parsed_args.h"

namespace qlx::uidriver {

// maxPositionals for a command that takes any number of words, and for one whose options end at
// the first plain word, which starts another command (for "wait").
constexpr int kAnyWords = -1;
constexpr int kCommandFollows = -2;

using CommandFunction = void (*)(const ParsedArgs& args, std::string& out);

struct Command {
  std::string_view name;
  std::string_view usage;  // the arguments, for the help text
  std::string_view summary;
  bool readsOnly;      // only such commands may be repeated by "wait"
  bool takesWindow;    // accepts the window options of window_target.h
  int maxPositionals;  // plain words allowed after the command name; kAnyWords, or kCommandFollows
  std::vector<OptionRule> options;
  CommandFunction run;
};

// "--timeout MS": how long a message may take (and how long "wait" waits); 10 s when not given.
UINT TimeoutOf(const ParsedArgs& args);
// "--post": post the message and return at once instead of waiting for the handler.
Delivery DeliveryOf(const ParsedArgs& args);

void AddFindCommands(std::vector<Command>& commands);
void AddReadCommands(std::vector<Command>& commands);
void AddListViewCommands(std::vector<Command>& commands);
void AddActionCommands(std::vector<Command>& commands);
void AddTrayCommands(std::vector<Command>& commands);
void AddTrayIconsCommand(std::vector<Command>& commands);
void AddWaitCommand(std::vector<Command>& commands);
void AddScreenshotCommand(std::vector<Command>& commands);
void AddAnswerTimeCommand(std::vector<Command>& commands);

const std::vector<Command>& AllCommands();
const Command* FindCommand(std::string_view name);
// Parses the words after the command name against the command's options and runs it.
void RunCommand(const Command& command, const std::vector<std::string>& words, std::string& out);

}  // namespace qlx::uidriver
