#include "window_target.h"

#include "driver_error.h"
#include "window_facts.h"

namespace qlx::uidriver {

std::vector<OptionRule> TargetOptions() {
  return {{"--hwnd", true},        {"--caption", true},    {"--caption-has", true},    {"--class", true},
          {"--exe", true},         {"--pid", true},        {"--message-only", false},  {"--index", true},
          {"--child-class", true}, {"--child-text", true}, {"--child-text-has", true}, {"--child-id", true},
          {"--child-index", true}};
}

namespace {

int ReadIndex(const ParsedArgs& args, std::string_view name) {
  std::int64_t index = args.Number(name, 0);
  if (index < 0 || index > 100000) throw UsageError(std::string(name) + " must be 0 or more");
  return static_cast<int>(index);
}

}  // namespace

WindowQuery ReadTarget(const ParsedArgs& args) {
  WindowQuery query;
  if (auto handle = args.Number("--hwnd")) {
    query.top.handle = reinterpret_cast<HWND>(static_cast<std::intptr_t>(*handle));
  }
  query.top.caption = args.Value("--caption");
  query.top.captionPart = args.Value("--caption-has");
  query.top.className = args.Value("--class");
  query.top.program = args.Value("--exe");
  if (auto process = args.Number("--pid")) query.top.process = static_cast<DWORD>(*process);
  query.top.messageOnly = args.Has("--message-only");
  query.top.index = ReadIndex(args, "--index");
  query.child.className = args.Value("--child-class");
  query.child.text = args.Value("--child-text");
  query.child.textPart = args.Value("--child-text-has");
  query.child.id = args.Number("--child-id");
  query.child.index = ReadIndex(args, "--child-index");
  query.child.indexGiven = args.Has("--child-index");
  return query;
}

namespace {

void AddPart(std::string& text, const std::string& part) {
  text += text.empty() ? "" : ", ";
  text += part;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool Passes(HWND window, const TopLevelFilter& f) {
  if (f.process && ProcessOf(window) != *f.process) return false;
  if (f.className && ClassNameOf(window) != *f.className) return false;
  if (f.caption || f.captionPart) {
    std::string caption = CaptionOf(window);
    if (f.caption && caption != *f.caption) return false;
    if (f.captionPart && caption.find(*f.captionPart) == std::string::npos) return false;
  }
  // Program names on Windows ignore case, as the file system does.
  if (f.program && !EqualsIgnoringCase(ProgramOf(window), *f.program)) return false;
  return true;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

}  // namespace

bool NamesAWindow(const TopLevelFilter& f) {
  return f.handle || f.caption || f.captionPart || f.className || f.program || f.process;
}

std::string Describe(const TopLevelFilter& f) {
  std::string text;
  if (f.handle) AddPart(text, "handle " + FormatHandle(*f.handle));
  if (f.caption) AddPart(text, "caption \"" + *f.caption + "\"");
  if (f.captionPart) AddPart(text, "caption containing \"" + *f.captionPart + "\"");
  if (f.className) AddPart(text, "class \"" + *f.className + "\"");
  if (f.program) AddPart(text, "program \"" + *f.program + "\"");
  if (f.process) AddPart(text, "process " + std::to_string(*f.process));
  if (f.messageOnly) AddPart(text, "message-only");
  if (f.index != 0) AddPart(text, "number " + std::to_string(f.index));
  return text.empty() ? "any" : text;
}

std::string Describe(const ChildFilter& f) {
  std::string text;
  if (f.className) AddPart(text, "class \"" + *f.className + "\"");
  if (f.text) AddPart(text, "text \"" + *f.text + "\"");
  if (f.textPart) AddPart(text, "text containing \"" + *f.textPart + "\"");
  if (f.id) AddPart(text, "id " + std::to_string(*f.id));
  if (f.index != 0) AddPart(text, "number " + std::to_string(f.index));
  return text.empty() ? "any" : text;
}

std::vector<HWND> MatchingTopLevels(const TopLevelFilter& filter) {
  std::vector<HWND> all;
  if (filter.messageOnly) {
    for (HWND w = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); w;
         w = FindWindowExW(HWND_MESSAGE, w, nullptr, nullptr)) {
      all.push_back(w);
    }
  } else {
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&all));
  }
  std::vector<HWND> matching;
  for (HWND w : all) {
    if (Passes(w, filter)) matching.push_back(w);
  }
  return matching;
}

std::vector<HWND> MatchingChildren(HWND parent, const ChildFilter& filter, UINT timeoutMs) {
  std::vector<HWND> all;
  EnumChildWindows(parent, CollectWindow, reinterpret_cast<LPARAM>(&all));
  std::vector<HWND> matching;
  for (HWND w : all) {
    if (filter.className && ClassNameOf(w) != *filter.className) continue;
    if (filter.id && static_cast<long long>(GetWindowLongPtrW(w, GWLP_ID)) != *filter.id) continue;
    if (filter.text || filter.textPart) {
      std::string text;
      try {
        text = TextOf(w, timeoutMs, true);
      } catch (const Failure&) {
        continue;  // a control that cannot answer cannot be the one asked for by text
      }
      if (filter.text && text != *filter.text) continue;
      if (filter.textPart && text.find(*filter.textPart) == std::string::npos) continue;
    }
    matching.push_back(w);
  }
  return matching;
}

HWND ResolveTopLevel(const TopLevelFilter& filter) {
  if (!NamesAWindow(filter)) {
    throw UsageError("name a window: --hwnd, --caption, --caption-has, --class, --exe or --pid");
  }
  if (filter.handle) {
    if (!IsWindow(*filter.handle)) throw Failure("no window with handle " + FormatHandle(*filter.handle));
    if (!Passes(*filter.handle, filter)) {
      throw Failure("window " + FormatHandle(*filter.handle) + " does not match " + Describe(filter));
    }
    return *filter.handle;
  }
  std::vector<HWND> found = MatchingTopLevels(filter);
  if (found.empty()) throw Failure("no top-level window matches " + Describe(filter));
  if (static_cast<size_t>(filter.index) >= found.size()) {
    throw Failure("only " + std::to_string(found.size()) + " top-level windows match " + Describe(filter));
  }
  return found[static_cast<size_t>(filter.index)];
}

HWND ResolveTarget(const WindowQuery& query, UINT timeoutMs) {
  HWND top = ResolveTopLevel(query.top);
  if (!query.child.Any()) return top;
  std::vector<HWND> found = MatchingChildren(top, query.child, timeoutMs);
  std::string where = " in window " + FormatHandle(top);
  if (found.empty()) throw Failure("no child window matches " + Describe(query.child) + where);
  if (static_cast<size_t>(query.child.index) >= found.size()) {
    throw Failure("only " + std::to_string(found.size()) + " child windows match " + Describe(query.child) + where);
  }
  return found[static_cast<size_t>(query.child.index)];
}

}  // namespace qlx::uidriver
