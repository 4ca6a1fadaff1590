// tray-info, tray, balloons: finding a tray icon's owner window, sending it what the shell would, and
// reading the balloons the shell shows.
#include "balloon_reader.h"
#include "command.h"
#include "driver_error.h"
#include "text_format.h"
#include "tray_notification.h"
#include "window_facts.h"
#include "window_target.h"

namespace qlx::uidriver {
namespace {

bool CarriesIcon(HWND window) { return GetPropW(window, kCallbackProperty) != nullptr; }

// The owner window: the one named, or among the windows the options match (message-only ones
// included) the first that carries the callback property, or failing that the first of them.
HWND FindOwner(const ParsedArgs& args) {
  WindowQuery query = ReadTarget(args);
  if (query.top.handle || query.child.Any()) return ResolveTarget(query, TimeoutOf(args));
  if (!NamesAWindow(query.top)) {
    throw UsageError("name the program or its window: --exe, --pid, --caption, --class or --hwnd");
  }
  TopLevelFilter filter = query.top;
  std::vector<HWND> candidates;
  for (bool messageOnly : {false, true}) {
    if (query.top.messageOnly && !messageOnly) continue;
    filter.messageOnly = messageOnly;
    std::vector<HWND> found = MatchingTopLevels(filter);
    candidates.insert(candidates.end(), found.begin(), found.end());
  }
  std::vector<HWND> owners;
  for (HWND window : candidates) {
    if (CarriesIcon(window)) owners.push_back(window);
  }
  const std::vector<HWND>& pool = owners.empty() ? candidates : owners;
  if (pool.empty()) throw Failure("no window matches " + Describe(query.top));
  if (static_cast<size_t>(query.top.index) >= pool.size()) {
    throw Failure("only " + std::to_string(pool.size()) + " windows match " + Describe(query.top));
  }
  return pool[static_cast<size_t>(query.top.index)];
}

UINT PropertyOr(HWND window, const wchar_t* name, UINT fallback) {
  HANDLE value = GetPropW(window, name);
  return value ? static_cast<UINT>(reinterpret_cast<std::uintptr_t>(value)) : fallback;
}

TrayIcon IconOf(const ParsedArgs& args, HWND owner) {
  TrayIcon icon;
  icon.callbackMessage = static_cast<UINT>(args.Number("--callback", PropertyOr(owner, kCallbackProperty, 0)));
  icon.id = static_cast<UINT>(args.Number("--icon-id", PropertyOr(owner, kIconIdProperty, 0)));
  icon.version = static_cast<UINT>(args.Number("--version", PropertyOr(owner, kVersionProperty, 4)));
  if (icon.callbackMessage == 0) {
    throw Failure("window " + FormatHandle(owner) +
                  " has no QlxTrayCallback property; give the callback message with --callback");
  }
  if (icon.callbackMessage < WM_USER || icon.callbackMessage > 0xFFFF) {
    throw UsageError("a tray callback message lies between 0x0400 and 0xFFFF");
  }
  return icon;
}

void ShowIcon(const ParsedArgs& args, std::string& out) {
  HWND owner = FindOwner(args);
  TrayIcon icon = IconOf(args, owner);
  out += "owner " + FormatHandle(owner) + "\n";
  out += "callback " + HexNumber(icon.callbackMessage, 4) + "\n";
  out += "icon-id " + std::to_string(icon.id) + "\n";
  out += "version " + std::to_string(icon.version) + "\n";
}

void SendTrayEvent(const ParsedArgs& args, std::string& out) {
  if (args.positionals().empty()) throw UsageError("tray needs an event, e.g. tray double-click --exe Quillox.exe");
  TrayEvent event = ParseTrayEvent(args.positionals()[0]);
  auto at = args.Value("--at");
  std::optional<Point2> point;
  if (at) point = ParsePoint(*at, "--at");
  HWND owner = FindOwner(args);
  TrayIcon icon = IconOf(args, owner);
  POINT anchor{};
  if (point) {
    anchor = POINT{static_cast<LONG>(point->x), static_cast<LONG>(point->y)};
    // The program may place its menu or pop-up at the pointer, as it would after a real click.
    SetCursorPos(anchor.x, anchor.y);
  } else {
    GetCursorPos(&anchor);
  }
  // Sent as the shell sends them: queued ahead of posted messages, without waiting for the handler
  // (a right click opens a menu that runs its own loop).
  for (const TrayMessage& m : TrayMessages(event, icon, anchor)) {
    if (!SendNotifyMessageW(owner, icon.callbackMessage, m.wParam, m.lParam)) {
      throw Failure("could not send the tray message to window " + FormatHandle(owner));
    }
  }
  out += FormatHandle(owner) + "\n";
}

void ListBalloons(const ParsedArgs& args, std::string& out) {
  for (const ShownBalloon& balloon : VisibleBalloons(TimeoutOf(args))) {
    out += FormatHandle(balloon.window) + "\t" + EscapeField(balloon.title) + "\t" + EscapeField(balloon.text) + "\n";
  }
}

}  // namespace

void AddTrayCommands(std::vector<Command>& commands) {
  const std::vector<OptionRule> iconOptions{
      {"--timeout", true}, {"--callback", true}, {"--icon-id", true}, {"--version", true}};
  commands.push_back({"tray-info", "PROGRAM-OR-WINDOW [--callback N] [--icon-id N] [--version N]",
                      "the tray owner window and its icon's callback message, id and version", true, true, 0,
                      iconOptions, ShowIcon});
  std::vector<OptionRule> eventOptions = iconOptions;
  eventOptions.push_back({"--at", true});
  commands.push_back({"tray", "EVENT PROGRAM-OR-WINDOW [--at X,Y] [--callback N] [--icon-id N] [--version N]",
                      "sends the owner what the shell sends for EVENT: move, click, double-click, right-click, "
                      "balloon-show, balloon-hide, balloon-click, balloon-timeout",
                      false, true, 1, eventOptions, SendTrayEvent});
  commands.push_back({"balloons", "", "the balloons the notification area shows: HWND TITLE TEXT, the newest first",
                      true, false, 0, {{"--timeout", true}}, ListBalloons});
}

}  // namespace qlx::uidriver
