/*
 * Writes a HostState as the hand-editable state file and reads such text back. FormatState puts
 * the single settings first, then one line per list entry with fields joined by " | ", escaping
 * bar, backslash and line ends. ParseState cuts the text into lines, skips blanks and '#'
 * comments, and hands each "name: value" pair to ReadLine, which passes hotspot- and wlan- names
 * to their own readers. Helpers report a bad field by throwing LineError, which ParseState catches
 * to stop at the first bad line and add its number. StateLinesStartingWith reuses FormatState to
 * show one part.
 */
#include "state_text.h"

#include <charconv>
#include <vector>

#include "state_names.h"
#include "wlan_state_names.h"

namespace qlx::hostsim {

namespace {

// Field values may hold any text; the separator, the escape character and line ends are escaped.
std::string Escape(std::string_view value) {
  std::string escaped;
  for (char c : value) {
    switch (c) {
      // A backslash is doubled so that SplitFields and Unescape, which take the character after
      // any backslash literally, restore it; a|b\c is written a\|b\\c.
      case '\\':
        escaped += "\\\\";
        break;
      case '|':
        escaped += "\\|";
        break;
      // Line ends become the letters r and n after a backslash, so a value never splits its line;
      // the readers turn them back into the characters.
      case '\r':
        escaped += "\\r";
        break;
      case '\n':
        escaped += "\\n";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// A dash stands for an empty field so the line keeps a visible value there; DashAsEmpty turns it
// back to empty on reading.
std::string OrDash(const std::string& value) { return value.empty() ? "-" : Escape(value); }

std::string Fields(std::initializer_list<std::string> fields) {
  std::string line;
  for (const std::string& field : fields) {
    // Fields are joined with one blank on each side of the bar, the blanks SplitFields removes
    // again.
    if (!line.empty()) line += " | ";
    line += field;
  }
  return line;
}

std::string YesNo(bool value) { return value ? "yes" : "no"; }

// Interface numbers are written as arp prints them.
std::string HexNumber(unsigned value) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  // A do-while so that zero still gets a digit: 0 gives "0x0", and 26 gives "a", then "1a", then
  // "0x1a", which ToNumber reads back as hex.
  do {
    hex.insert(hex.begin(), digits[value % 16]);
    value /= 16;
  } while (value != 0);
  return "0x" + hex;
}

}  // namespace

std::string FormatState(const HostState& state) {
  std::string text;
  auto put = [&text](std::string_view name, const std::string& value) {
    text.append(name).append(": ").append(value).append("\n");
  };
  text += "# hostsim state, UTF-8. Change it with the hostsim command (hostsim --help) or by hand.\n";
  put("language", std::string(LanguageName(state.language)));
  put("rights", YesNo(state.rights));
  put("supported", YesNo(state.supported));
  put("internet", YesNo(state.internet));
  put("configured", YesNo(state.configured));
  put("ssid", Escape(state.ssid));
  // The key line is written only when a key is set; a file without it leaves the key as a newly
  // made HostState has it.
  if (state.key) put("key", Escape(*state.key));
  put("started", YesNo(state.started));
  put("started-at", std::to_string(state.startedAtMs));
  text += "# adapter: kind | enabled | index | IPv4 | mask | gateway | IPv6 | name\n";
  for (const Adapter& a : state.adapters) {
    put("adapter", Fields({std::string(AdapterKindName(a.kind)), YesNo(a.enabled), HexNumber(a.index),
                           OrDash(a.ipv4), OrDash(a.mask), OrDash(a.gateway), OrDash(a.ipv6), Escape(a.name)}));
  }
  text += "# client: MAC | IPv4 | address delay ms | added at ms | host name\n";
  for (const Client& c : state.clients) {
    put("client", Fields({c.mac, OrDash(c.ipv4), std::to_string(c.addressDelayMs), std::to_string(c.addedAtMs),
                          Escape(c.name)}));
  }
  text += "# arp: IPv4 | MAC | static or dynamic | adapter name\n";
  for (const ArpEntry& e : state.arpEntries) {
    put("arp", Fields({Escape(e.ipv4), Escape(e.mac), e.isStatic ? "static" : "dynamic", Escape(e.adapter)}));
  }
  for (const Fault& f : state.faults) {
    // A negative count of remaining runs is written as "every", which the reader turns back into
    // -1.
    put("fault", Fields({Escape(f.program), std::string(FaultKindName(f.kind)), std::to_string(f.amount),
                         f.remainingRuns < 0 ? "every" : std::to_string(f.remainingRuns)}));
  }
  for (const RecordedRun& r : state.log) {
    // A run line has a varying number of fields: time, program, then one field per argument.
    std::string line = Fields({std::to_string(r.atMs), Escape(r.program)});
    for (const std::string& arg : r.args) line += " | " + Escape(arg);
    put("run", line);
  }
  text += "# runs: program | times started\n";
  // Reading assigns each runs line by program name, so a repeated program keeps the count of its
  // last line.
  for (const auto& [program, count] : state.runs) put("runs", Fields({Escape(program), std::to_string(count)}));
  const Hotspot& hotspot = state.hotspot;
  text += "# Mobile hotspot (the tethering DLL)\n";
  put("hotspot-classes", hotspot.classesPresent ? "present" : "absent");
  put("hotspot-profile", hotspot.internetProfile ? "internet" : "none");
  put("hotspot-capability", std::string(CapabilityName(hotspot.capability)));
  put("hotspot-state", std::string(HotspotStateName(hotspot.state)));
  put("hotspot-started-at", std::to_string(hotspot.startedAtMs));
  put("hotspot-ssid", Escape(hotspot.ssid));
  put("hotspot-key", Escape(hotspot.key));
  put("hotspot-timeout", YesNo(hotspot.noConnectionsTimeout));
  put("hotspot-delay-ms", std::to_string(hotspot.operationDelayMs));
  text += "# hotspot-next: operation | forced result, used up by the operation's next call\n";
  // Reading assigns each hotspot-next line by operation, so a repeated operation keeps its last
  // forced result.
  for (const auto& [operation, result] : hotspot.next) {
    put("hotspot-next", Fields({std::string(HotspotOperationName(operation)), ForcedResultText(result)}));
  }
  text += "# WLAN API (the simulated wlanapi.dll); wlan-next: operation | forced answer, used up by its next call\n";
  put("wlan-open", state.wlan.openRefused ? "refuse" : "allow");
  put("wlan-guid", state.wlan.hostedAdapterGuid);
  for (const auto& [operation, answer] : state.wlan.next) {
    put("wlan-next", Fields({std::string(WlanOperationName(operation)), WlanForcedAnswerText(answer)}));
  }
  return text;
}

namespace {

// Thrown by the line readers with only a message; ParseState catches it and adds the line number.
class LineError {
 public:
  explicit LineError(std::string message) : message(std::move(message)) {}
  std::string message;
};

// Splits "a | b | c" at unescaped bars and undoes the escapes; one blank on each side of a bar
// belongs to the separator.
std::vector<std::string> SplitFields(std::string_view value) {
  // Starts with one empty field, so an empty value yields one empty field and n unescaped bars
  // yield n+1 fields.
  std::vector<std::string> fields(1);
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    // A backslash takes the next character literally, except r and n; this is how "\|" stays
    // inside a field. A lone backslash at the very end is kept as it is.
    if (c == '\\' && i + 1 < value.size()) {
      const char next = value[++i];
      fields.back() += next == 'r' ? '\r' : next == 'n' ? '\n' : next;
    } else if (c == '|') {
      // One blank before and one after the bar are dropped, so "a  | b" gives "a " and "b".
      if (!fields.back().empty() && fields.back().back() == ' ') fields.back().pop_back();
      fields.emplace_back();
      if (i + 1 < value.size() && value[i + 1] == ' ') ++i;
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// SplitFields without the splitting, for single-valued settings such as the ssid and key, where a
// bar is just text.
std::string Unescape(std::string_view value) {
  std::string text;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) {
      const char next = value[++i];
      text += next == 'r' ? '\r' : next == 'n' ? '\n' : next;
    } else {
      text += value[i];
    }
  }
  return text;
}

std::string DashAsEmpty(const std::string& field) { return field == "-" ? std::string() : field; }

bool ToBool(const std::string& word) {
  auto value = ParseYesNo(word);
  if (!value) throw LineError("expected yes or no, not '" + word + "'");
  return *value;
}

std::int64_t ToNumber(const std::string& word) {
  std::int64_t value = 0;
  // Takes decimal with an optional minus sign, or hex after 0x or 0X: "0x1a" gives 26. "0x" alone
  // is read as decimal and fails, and trailing characters fail the ptr check.
  const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
  const char* begin = word.data() + (hex ? 2 : 0);
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(begin, end, value, hex ? 16 : 10);
  if (ec != std::errc() || ptr != end) throw LineError("expected a number, not '" + word + "'");
  return value;
}

void ExpectFields(const std::vector<std::string>& fields, size_t count) {
  if (fields.size() != count) {
    throw LineError("expected " + std::to_string(count) + " fields, found " + std::to_string(fields.size()));
  }
}

// Each word of a two-valued hotspot setting, and the value it stands for.
bool ToChoice(std::string_view value, std::string_view yes, std::string_view no) {
  // Unlike ToBool, these words are compared exactly, so "Present" is rejected.
  if (value == yes) return true;
  if (value == no) return false;
  throw LineError("expected " + std::string(yes) + " or " + std::string(no) + ", not '" + std::string(value) + "'");
}

// The blank-separated words of a field (a forced result, a forced answer).
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  // Splits only at spaces and drops empty pieces, so "status  wifi-off" gives two words; tabs do
  // not separate.
  for (size_t start = 0; start < text.size();) {
    size_t blank = text.find(' ', start);
    if (blank == std::string::npos) blank = text.size();
    if (blank > start) words.push_back(text.substr(start, blank - start));
    start = blank + 1;
  }
  return words;
}

void ReadHotspotLine(Hotspot& hotspot, const std::string& name, std::string_view value) {
  // A copy for ToNumber and ToBool, which take std::string, and for the error messages.
  const std::string word(value);
  if (name == "hotspot-classes") {
    hotspot.classesPresent = ToChoice(value, "present", "absent");
  } else if (name == "hotspot-profile") {
    hotspot.internetProfile = ToChoice(value, "internet", "none");
  } else if (name == "hotspot-capability") {
    auto capability = ParseCapability(word);
    if (!capability) throw LineError("unknown capability '" + word + "'");
    hotspot.capability = *capability;
  } else if (name == "hotspot-state") {
    auto state = ParseHotspotState(word);
    if (!state) throw LineError("expected on, off or transition, not '" + word + "'");
    hotspot.state = *state;
  } else if (name == "hotspot-started-at") {
    hotspot.startedAtMs = ToNumber(word);
  } else if (name == "hotspot-ssid") {
    hotspot.ssid = Unescape(value);
  } else if (name == "hotspot-key") {
    hotspot.key = Unescape(value);
  } else if (name == "hotspot-timeout") {
    hotspot.noConnectionsTimeout = ToBool(word);
  } else if (name == "hotspot-delay-ms") {
    hotspot.operationDelayMs = ToNumber(word);
  } else if (name == "hotspot-next") {
    auto f = SplitFields(value);
    ExpectFields(f, 2);
    auto operation = ParseHotspotOperation(f[0]);
    if (!operation) throw LineError("unknown hotspot operation '" + f[0] + "'");
    std::string reason;
    auto result = ParseForcedResult(*operation, Words(f[1]), &reason);
    if (!result) throw LineError(reason);
    hotspot.next[*operation] = *result;
  } else {
    throw LineError("unknown setting '" + name + "'");
  }
}

void ReadWlanLine(WlanService& wlan, const std::string& name, std::string_view value) {
  if (name == "wlan-open") {
    // "allow" reads as not refused and "refuse" as refused, the words FormatState writes.
    wlan.openRefused = !ToChoice(value, "allow", "refuse");
  } else if (name == "wlan-guid") {
    auto guid = NormalizeGuid(value);
    if (!guid) throw LineError("expected a braced GUID, not '" + std::string(value) + "'");
    wlan.hostedAdapterGuid = *guid;
  } else if (name == "wlan-next") {
    auto f = SplitFields(value);
    ExpectFields(f, 2);
    auto operation = ParseWlanOperation(f[0]);
    if (!operation) throw LineError("unknown WLAN operation '" + f[0] + "'");
    std::string reason;
    auto answer = ParseWlanForcedAnswer(Words(f[1]), &reason);
    if (!answer) throw LineError(reason);
    wlan.next[*operation] = *answer;
  } else {
    throw LineError("unknown setting '" + name + "'");
  }
}

// Each name must match exactly, case included; hotspot- and wlan- names go to their own readers,
// which reject names they do not know.
void ReadLine(HostState& state, const std::string& name, std::string_view value) {
  if (name == "language") {
    auto language = ParseLanguage(value);
    if (!language) throw LineError("unknown language '" + std::string(value) + "'");
    state.language = *language;
  } else if (name == "rights") {
    state.rights = ToBool(std::string(value));
  } else if (name == "supported") {
    state.supported = ToBool(std::string(value));
  } else if (name == "internet") {
    state.internet = ToBool(std::string(value));
  } else if (name == "configured") {
    state.configured = ToBool(std::string(value));
  } else if (name == "ssid") {
    state.ssid = Unescape(value);
  } else if (name == "key") {
    state.key = Unescape(value);
  } else if (name == "started") {
    state.started = ToBool(std::string(value));
  } else if (name == "started-at") {
    state.startedAtMs = ToNumber(std::string(value));
  } else if (name == "adapter") {
    auto f = SplitFields(value);
    ExpectFields(f, 8);
    auto kind = ParseAdapterKind(f[0]);
    if (!kind) throw LineError("unknown adapter kind '" + f[0] + "'");
    Adapter adapter;
    adapter.kind = *kind;
    adapter.enabled = ToBool(f[1]);
    adapter.index = static_cast<unsigned>(ToNumber(f[2]));
    adapter.ipv4 = DashAsEmpty(f[3]);
    adapter.mask = DashAsEmpty(f[4]);
    adapter.gateway = DashAsEmpty(f[5]);
    adapter.ipv6 = DashAsEmpty(f[6]);
    adapter.name = f[7];
    state.adapters.push_back(std::move(adapter));
  } else if (name == "client") {
    auto f = SplitFields(value);
    ExpectFields(f, 5);
    state.clients.push_back(Client{f[0], DashAsEmpty(f[1]), f[4], ToNumber(f[3]), ToNumber(f[2])});
  } else if (name == "arp") {
    auto f = SplitFields(value);
    ExpectFields(f, 4);
    if (f[2] != "static" && f[2] != "dynamic") throw LineError("expected static or dynamic, not '" + f[2] + "'");
    state.arpEntries.push_back(ArpEntry{f[3], f[0], f[1], f[2] == "static"});
  } else if (name == "fault") {
    auto f = SplitFields(value);
    ExpectFields(f, 4);
    auto kind = ParseFaultKind(f[1]);
    if (!kind) throw LineError("unknown fault '" + f[1] + "'");
    const int remaining = f[3] == "every" ? -1 : static_cast<int>(ToNumber(f[3]));
    state.faults.push_back(Fault{f[0], *kind, ToNumber(f[2]), remaining});
  } else if (name == "run") {
    auto f = SplitFields(value);
    // At least a time and a program; every later field is an argument, so a run without arguments
    // is fine.
    if (f.size() < 2) throw LineError("expected a time and a program");
    RecordedRun run{ToNumber(f[0]), f[1], {}};
    run.args.assign(f.begin() + 2, f.end());
    state.log.push_back(std::move(run));
  } else if (name == "runs") {
    auto f = SplitFields(value);
    ExpectFields(f, 2);
    state.runs[f[0]] = ToNumber(f[1]);
  } else if (name.starts_with("hotspot-")) {
    ReadHotspotLine(state.hotspot, name, value);
  } else if (name.starts_with("wlan-")) {
    ReadWlanLine(state.wlan, name, value);
  } else {
    throw LineError("unknown setting '" + name + "'");
  }
}

}  // namespace

std::optional<HostState> ParseState(std::string_view text, std::string* error) {
  // Everything not written in the file is empty, so that a file lists exactly what the host has.
  HostState state;
  state.configured = false;
  state.adapters.clear();
  size_t lineNumber = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    // The last line needs no newline: without one, the rest of the text is taken as a line.
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // Counted before blank and comment lines are skipped, so reported numbers match the file's own
    // lines, starting at 1.
    ++lineNumber;
    // A trailing carriage return is dropped, so files saved with CRLF line ends read the same.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    // The name is everything before the first colon, untrimmed, so "ssid: a:b" sets the ssid to
    // "a:b", while "language :en" has the name "language " and is rejected.
    const size_t colon = line.find(':');
    try {
      if (colon == std::string_view::npos) throw LineError("expected 'name: value'");
      std::string_view value = line.substr(colon + 1);
      // Exactly one blank after the colon belongs to the separator; any further blanks are part of
      // the value.
      if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
      ReadLine(state, std::string(line.substr(0, colon)), value);
    } catch (const LineError& failure) {
      // The first bad line ends parsing, and nothing read before it is returned.
      if (error) *error = "line " + std::to_string(lineNumber) + ": " + failure.message;
      return std::nullopt;
    }
  }
  return state;
}

// Formats the whole state and keeps each line whose start matches the prefix; '#' comment lines
// never match a name prefix such as "hotspot-", and an empty prefix keeps every line.
std::string StateLinesStartingWith(const HostState& state, std::string_view prefix) {
  const std::string all = FormatState(state);
  std::string text;
  for (size_t pos = 0; pos < all.size();) {
    size_t end = all.find('\n', pos);
    if (end == std::string::npos) end = all.size();
    if (all.compare(pos, prefix.size(), prefix) == 0) text.append(all, pos, end - pos).append("\n");
    pos = end + 1;
  }
  return text;
}

}  // namespace qlx::hostsim
