// list, children, find: locating windows.
#include "command.h"
#include "driver_error.h"
#include "window_facts.h"
#include "window_target.h"

namespace qlx::uidriver {
namespace {

// Child options would be silently ignored here, since only top-level windows are listed, so they
// are refused with the command's name in the message.
void RejectChildOptions(const WindowQuery& query, std::string_view command) {
  if (query.child.Any()) throw UsageError(std::string(command) + " takes no --child-... options");
}

void ListTopLevels(const ParsedArgs& args, std::string& out) {
  WindowQuery query = ReadTarget(args);
  RejectChildOptions(query, "list");
  UINT timeout = TimeoutOf(args);
  std::vector<HWND> found;
  // A given handle goes through ResolveTopLevel and yields exactly one record; otherwise every
  // matching top-level window is listed, and a query that matches none prints nothing.
  if (query.top.handle) {
    found.push_back(ResolveTopLevel(query.top));
  } else {
    found = MatchingTopLevels(query.top);
  }
  // The same timeout bounds the building of every record, so a slow window delays the listing by
  // at most that much per record.
  for (HWND window : found) out += WindowRecord(window, timeout) + "\n";
}

void ListChildren(const ParsedArgs& args, std::string& out) {
  WindowQuery query = ReadTarget(args);
  UINT timeout = TimeoutOf(args);
  // The parent comes from the top-level options alone; the child options then filter its
  // descendants instead of picking one of them.
  HWND parent = ResolveTopLevel(query.top);
  for (HWND window : MatchingChildren(parent, query.child, timeout)) out += WindowRecord(window, timeout) + "\n";
}

void FindWindowCommand(const ParsedArgs& args, std::string& out) {
  // Unlike list, find resolves both the top-level and the child options down to the single window
  // they name.
  out += FormatHandle(ResolveTarget(ReadTarget(args), TimeoutOf(args))) + "\n";
}

}  // namespace

void AddFindCommands(std::vector<Command>& commands) {
  commands.push_back({"list",
                      "[TOP-LEVEL OPTIONS]",
                      "top-level windows, hidden ones included, one record each (all when no option is given)",
                      true,
                      true,
                      0,
                      {{"--timeout", true}},
                      ListTopLevels});
  commands.push_back({"children",
                      "WINDOW [CHILD OPTIONS]",
                      "the window's descendants that match the child options, one record each",
                      true,
                      true,
                      0,
                      {{"--timeout", true}},
                      ListChildren});
  commands.push_back(
      {"find", "WINDOW", "the handle of the window", true, true, 0, {{"--timeout", true}}, FindWindowCommand});
}

}  // namespace qlx::uidriver
