// text, rect, visible, enabled, checked, prop, combo-items, combo-selected: reading a window's state.
#include "combo_box.h"
#include "command.h"
#include "driver_error.h"
#include "platform/win32/wide_text.h"
#include "text_format.h"
#include "window_facts.h"
#include "window_target.h"

namespace qlx::uidriver {
namespace {

// Both the top-level and the child options take part in the resolution, and the given timeout
// bounds the search.
HWND Target(const ParsedArgs& args) { return ResolveTarget(ReadTarget(args), TimeoutOf(args)); }

std::string Flag(bool value) { return value ? "1\n" : "0\n"; }

// --caption-only reads the caption without a timeout; the default path passes one because it asks
// the window itself, which may be slow or hung.
void ReadText(const ParsedArgs& args, std::string& out) {
  HWND window = Target(args);
  out += (args.Has("--caption-only") ? CaptionOf(window) : TextOf(window, TimeoutOf(args))) + "\n";
}

void ReadRect(const ParsedArgs& args, std::string& out) {
  auto part = args.Value("--part");
  // --part is checked before any window is looked up, so a misspelt value fails at once without a
  // search.
  if (part && *part != "window" && *part != "client" && *part != "in-parent") {
    throw UsageError("--part is window, client or in-parent, not \"" + *part + "\"");
  }
  HWND window = Target(args);
  struct Named {
    const char* name;
    Box box;
  };
  // All three boxes are always computed, even when --part asks for only one; with no --part, each
  // line starts with its name, as in "client 10 30 200 100".
  const Named boxes[] = {
      {"window", WindowBox(window)}, {"client", ClientBoxOnScreen(window)}, {"in-parent", BoxInParent(window)}};
  for (const Named& named : boxes) {
    if (!part) {
      out += std::string(named.name) + " " + FormatBox(named.box, ' ') + "\n";
    } else if (*part == named.name) {
      out += FormatBox(named.box, ' ') + "\n";
    }
  }
}

void ReadVisible(const ParsedArgs& args, std::string& out) {
  HWND window = Target(args);
  // Only this window's own WS_VISIBLE bit is read here, whereas IsWindowVisible also needs every
  // parent to be visible, so a child of a hidden dialog can give 1 with --own and 0 without it.
  bool own = (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0;
  out += Flag(args.Has("--own") ? own : IsWindowVisible(window) != FALSE);
}

void ReadEnabled(const ParsedArgs& args, std::string& out) { out += Flag(IsWindowEnabled(Target(args)) != FALSE); }

void ReadChecked(const ParsedArgs& args, std::string& out) {
  HWND window = Target(args);
  // The window is checked first, so a window that is not a button fails with its class name
  // instead of giving whatever BM_GETCHECK returns.
  if (!AnswersAsButton(window, TimeoutOf(args))) {
    throw Failure("window " + FormatHandle(window) + " is a " + ClassNameOf(window) + ", not a button");
  }
  // BM_GETCHECK answers 0 for unchecked, 1 for checked and 2 for indeterminate, and the number is
  // printed unchanged.
  out += std::to_string(SendOrFail(window, BM_GETCHECK, 0, 0, TimeoutOf(args))) + "\n";
}

void ReadProperty(const ParsedArgs& args, std::string& out) {
  auto name = args.Value("--name");
  if (!name) throw UsageError("prop needs --name NAME");
  HWND window = Target(args);
  // Property names are UTF-16 to GetPropW, so the given name is widened first.
  HANDLE value = GetPropW(window, platform::win32::Widen(*name).c_str());
  if (!value) throw Failure("window " + FormatHandle(window) + " has no property \"" + *name + "\"");
  // The handle is printed as an unsigned decimal number through uintptr_t.
  out += std::to_string(reinterpret_cast<std::uintptr_t>(value)) + "\n";
}

void ReadComboItems(const ParsedArgs& args, std::string& out) {
  for (const std::string& item : ComboItems(Target(args), TimeoutOf(args))) out += EscapeField(item) + "\n";
}

void ReadComboSelection(const ParsedArgs& args, std::string& out) {
  HWND combo = Target(args);
  UINT timeout = TimeoutOf(args);
  int selected = ComboSelection(combo, timeout);
  // Without --text, "no selection" prints as -1 and is not an error; with --text, there is no item
  // to name, so it fails.
  if (!args.Has("--text")) {
    out += std::to_string(selected) + "\n";
    return;
  }
  if (selected < 0) throw Failure("combo box " + FormatHandle(combo) + " has no selected item");
  out += ComboItemText(combo, selected, timeout) + "\n";
}

}  // namespace

void AddReadCommands(std::vector<Command>& commands) {
  // Every read command accepts --timeout as a value option; the extra options are switches, except
  // --part and --name.
  const OptionRule timeout{"--timeout", true};
  commands.push_back({"text",
                      "WINDOW [--caption-only]",
                      "the window's text as it reports it (--caption-only: the caption the window manager keeps)",
                      true,
                      true,
                      0,
                      {timeout, {"--caption-only", false}},
                      ReadText});
  commands.push_back({"rect",
                      "WINDOW [--part window|client|in-parent]",
                      "X Y WIDTH HEIGHT of the window and its client area on screen, and of the window in its "
                      "parent's client area",
                      true,
                      true,
                      0,
                      {timeout, {"--part", true}},
                      ReadRect});
  commands.push_back({"visible",
                      "WINDOW [--own]",
                      "1 when the window and its parents are visible (--own: its own visible style only), else 0",
                      true,
                      true,
                      0,
                      {timeout, {"--own", false}},
                      ReadVisible});
  commands.push_back(
      {"enabled", "WINDOW", "1 when the window is enabled, else 0", true, true, 0, {timeout}, ReadEnabled});
  commands.push_back({"checked",
                      "WINDOW",
                      "a check box's or radio button's state: 0, 1, or 2 (indeterminate)",
                      true,
                      true,
                      0,
                      {timeout},
                      ReadChecked});
  commands.push_back({"prop",
                      "WINDOW --name NAME",
                      "the value of a window property, in decimal",
                      true,
                      true,
                      0,
                      {timeout, {"--name", true}},
                      ReadProperty});
  commands.push_back(
      {"combo-items", "WINDOW", "a combo box's items, one per line", true, true, 0, {timeout}, ReadComboItems});
  commands.push_back({"combo-selected",
                      "WINDOW [--text]",
                      "a combo box's selected index (-1 for none), or with --text the selected item's text",
                      true,
                      true,
                      0,
                      {timeout, {"--text", false}},
                      ReadComboSelection});
}

}  // namespace qlx::uidriver
