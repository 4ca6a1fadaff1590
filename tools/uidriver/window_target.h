#pragma once
// Which window a command works on: a top-level window chosen by caption, class, process or handle
// (hidden ones included), then optionally one of its descendants chosen by class, text or id.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "parsed_args.h"

namespace qlx::uidriver {

struct TopLevelFilter {
  std::optional<HWND> handle;
  std::optional<std::string> caption;
  std::optional<std::string> captionPart;
  std::optional<std::string> className;
  std::optional<std::string> program;
  std::optional<DWORD> process;
  bool messageOnly = false;
  int index = 0;
};

struct ChildFilter {
  std::optional<std::string> className;
  std::optional<std::string> text;
  std::optional<std::string> textPart;
  std::optional<long long> id;
  int index = 0;
  bool indexGiven = false;

  bool Any() const { return className || text || textPart || id || indexGiven; }
};

struct WindowQuery {
  TopLevelFilter top;
  ChildFilter child;
};

// The options every window command accepts.
std::vector<OptionRule> TargetOptions();
WindowQuery ReadTarget(const ParsedArgs& args);

// True when the filter says which window it wants (a handle, caption, class, program or process).
bool NamesAWindow(const TopLevelFilter& filter);
std::string Describe(const TopLevelFilter& filter);
std::string Describe(const ChildFilter& filter);

// Top-level windows in z-order, hidden ones included; the message-only ones instead with messageOnly.
// The index is not applied here.
std::vector<HWND> MatchingTopLevels(const TopLevelFilter& filter);
// Every descendant of `parent`, depth first in z-order, that passes the filter (index not applied).
std::vector<HWND> MatchingChildren(HWND parent, const ChildFilter& filter, UINT timeoutMs);

// The one window the options name; throws Failure when there is none, UsageError when nothing is named.
HWND ResolveTarget(const WindowQuery& query, UINT timeoutMs);
// The top-level window alone (the child options are ignored).
HWND ResolveTopLevel(const TopLevelFilter& filter);

}  // namespace qlx::uidriver
