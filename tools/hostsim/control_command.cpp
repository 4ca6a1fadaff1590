/*
 * Carries out the hostsim control program's commands. Each command line edits a copy of the host
 * state and produces printed text, an error text, an exit code and whether the state file must be
 * rewritten. RunControlCommand dispatches to a handler working on that copy and replaces the
 * caller's state only when no handler threw. Malformed input throws UsageError (exit 2), and a
 * well-formed request the state cannot satisfy throws Refusal (exit 1). Parse splits arguments
 * into positional words, valued options and flags. Set, AdapterCommand and HotspotCommand finish
 * with KeepConsistent, which stops whatever their change left unable to run.
 */
#include "control_command.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include "net_text.h"
#include "text/code_page.h"
#include "state_names.h"
#include "state_text.h"
#include "wlan_control.h"

namespace qlx::hostsim {

// The wlan subcommands' help comes from kWlanUsage and is spliced in between "hotspot show" and
// "log".
std::string ControlUsage() {
  return R"(hostsim: sets up the simulated Windows host that netsh, ipconfig, arp, shutdown and control
(copies of this program) answer from.

The state file is named by HOSTSIM_STATE (under Wine a Unix path such as /tmp/x.state works), or
is hostsim.state beside this program. A missing file means the default state: Russian console,
administrator rights, Wi-Fi adapter on, hosted network supported and configured as "QLX-Name"
with key 12345678, not started, no clients, Internet reachable; the Mobile hotspot's classes
present, an Internet profile, capability enabled, hotspot off, named "QLX-Name" with key 12345678.

  hostsim reset [--lang ru|en]
      The default state; the adapters get the names a Russian or an English Windows gives them.
  hostsim set NAME=VALUE ...
      lang=ru|en          console language (CP866 or CP437 output)
      rights=yes|no       administrator rights for netsh wlan start/stop/set and interface set
      adapter=on|off      the Wi-Fi adapter (off stops the hosted network)
      supported=yes|no    the driver supports the hosted network (no stops it)
      internet=yes|no     what connect.dll reports
      started=yes|no      start or stop the hosted network directly
      configured=yes|no   no forgets the name and the key ("never configured")
      hosted-ip=A.B.C.D   the hosted adapter's address (192.168.137.1 by default)
  hostsim configure --ssid NAME [--key KEY | --no-key]
      The hosted network's name (as broadcast, e.g. QLX-Name) and user key.
  hostsim client add MAC [IPV4|-] [--name HOST] [--delay-ms N]
      A device that joins the hosted network or the Mobile hotspot whenever one runs; it gets IPV4
      (shown by arp -a) N ms after joining; "-" never gets an address. Adding a known MAC replaces that client.
  hostsim client remove MAC
  hostsim client clear
  hostsim adapter add ethernet|wireless|hosted|tunnel NAME [--ip A.B.C.D] [--mask M]
          [--gateway G] [--ipv6 TEXT] [--index N] [--disabled]
  hostsim adapter remove NAME
  hostsim adapter enable|disable NAME
  hostsim arp add ADAPTER IPV4 MAC [static|dynamic]
      An extra ARP entry in the interface block of ADAPTER (its name, its address, or "hosted").
  hostsim arp clear
  hostsim fault hang|garbage PROGRAM [--runs N]
  hostsim fault slow PROGRAM MS [--runs N]
  hostsim fault stop-after-line PROGRAM N [--runs N]
      PROGRAM is netsh, ipconfig, arp, shutdown or control. hang: prints nothing, never ends.
      slow: ends MS later. garbage: prints meaningless bytes. stop-after-line: prints only the
      first N lines. --runs N: only the next N runs, then the fault is gone.
  hostsim fault clear [PROGRAM]
  hostsim hotspot classes present|absent
      Whether Windows has the tethering API (absent: its classes are not registered, as before
      Windows 10).
  hostsim hotspot profile internet|none
      Whether a connection profile with Internet exists (none: GetInternetConnectionProfile gives null).
  hostsim hotspot capability enabled|group-policy|hardware|operator|sku|app-missing|unknown|system
      What GetTetheringCapabilityFromConnectionProfile answers; a start fails unless enabled.
  hostsim hotspot state on|off|transition
      Switches the Mobile hotspot from outside, as Windows' settings would.
  hostsim hotspot name SSID [KEY]
      The Mobile hotspot's own name and key (apart from the hosted network's).
  hostsim hotspot next create|configure|start|stop status NAME|hresult 0x...|hang|clear
      How the next such call ends (once): status NAME (start, stop: success, unknown,
      mobile-broadband-off, wifi-off, entitlement-timeout, entitlement-failure, in-progress,
      bluetooth-off, limited-connectivity), hresult (a failing HRESULT), hang (never completes; not
      for create). "hostsim hotspot next clear" forgets them all.
  hostsim hotspot delay MS
      How long each asynchronous operation takes (0: it completes before the call returns).
  hostsim hotspot timeout on|off
      Whether the hotspot turns itself off without clients (what Statics4 reads and sets).
  hostsim hotspot show
      The hotspot's lines of the state file.
)" + std::string(kWlanUsage) + R"(  hostsim log [clear]
      The recorded runs of shutdown, control and ncpa.cpl, one per line: program and arguments.
  hostsim show
      The state file's text.
  hostsim path
      The state file's path.
)";
}

// No arguments at all counts as a request for help, which lets RunControlCommand read args[0]
// afterwards without a check.
bool AsksForUsage(const std::vector<std::string>& args) {
  return args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help" || args[0] == "/?";
}

// Only the first word is looked at; reset's options are checked later by RunControlCommand.
bool IsReset(const std::vector<std::string>& args) { return !args.empty() && args[0] == "reset"; }

namespace {

// Wrong syntax: reported with exit code 2.
struct UsageError {
  std::string message;
};
// Well-formed but impossible in the current state (an unknown adapter, say): exit code 1.
struct Refusal {
  std::string message;
};

using Args = std::vector<std::string>;

// Positional arguments and "--name value" options (and value-less flags) of one command.
struct Parsed {
  Args positional;
  std::map<std::string, std::string> options;
  // Value-less options that were present, such as --no-key.
  std::set<std::string> flags;

  // The pointer is into `options` and is only valid while this Parsed lives; nullptr means the
  // option was not given.
  const std::string* Option(const std::string& name) const {
    auto it = options.find(name);
    return it == options.end() ? nullptr : &it->second;
  }
};

// Reads args from index `first` on. Only words longer than two characters that start with "--" are
// options, so "--" itself, "-" and "-x" are positional. A valued option takes the next word even
// if that word starts with "--": "--ssid --key" sets ssid to "--key". A repeated option keeps its
// last value.
Parsed Parse(const Args& args, size_t first, std::initializer_list<std::string_view> withValue,
             std::initializer_list<std::string_view> flags = {}) {
  Parsed parsed;
  for (size_t i = first; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.size() > 2 && arg.starts_with("--")) {
      if (std::find(withValue.begin(), withValue.end(), arg) != withValue.end()) {
        if (i + 1 >= args.size()) throw UsageError{arg + " needs a value"};
        parsed.options[arg] = args[++i];
      } else if (std::find(flags.begin(), flags.end(), arg) != flags.end()) {
        parsed.flags.insert(arg);
      } else {
        throw UsageError{"unknown option " + arg};
      }
    } else {
      parsed.positional.push_back(arg);
    }
  }
  return parsed;
}

// Both bounds are inclusive; `what` becomes the usage line of the error.
void ExpectCount(const Parsed& parsed, size_t least, size_t most, std::string_view what) {
  if (parsed.positional.size() < least || parsed.positional.size() > most) {
    throw UsageError{"usage: hostsim " + std::string(what)};
  }
}

// The whole text must be decimal digits: "12ms" fails because ptr stops short of end. A leading
// '+' and values beyond int64 fail in from_chars, and negatives are turned away here. The result
// is therefore at least 0.
std::int64_t Number(const std::string& text, std::string_view what) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < 0) throw UsageError{std::string(what) + " must be a number: " + text};
  return value;
}

bool YesNo(const std::string& value, const std::string& name) {
  auto parsed = ParseYesNo(value);
  if (!parsed) throw UsageError{name + " takes yes or no, not " + value};
  return *parsed;
}

// Turns a MAC that NormalizeMac rejects into a usage error; callers get the normalized form.
std::string Mac(const std::string& text) {
  auto mac = NormalizeMac(text);
  if (!mac) throw UsageError{"not a hardware address: " + text + " (six hexadecimal pairs, e.g. 00:1a:2b:3c:4d:5e)"};
  return *mac;
}

// Returns the text as given, not reformatted, once it parses.
std::string Ipv4(const std::string& text) {
  if (!ParseIpv4(text)) throw UsageError{"not an IPv4 address: " + text};
  return text;
}

// The hosted network cannot run without its adapter, its driver support or its configuration, nor
// the hotspot without its adapters.
void KeepConsistent(HostState& state) { StopWhatCannotRun(state); }

// Throws Refusal rather than UsageError, because a missing adapter is a matter of state, not of
// syntax.
Adapter& AdapterNamed(HostState& state, const std::string& name) {
  for (Adapter& adapter : state.adapters) {
    if (adapter.name == name) return adapter;
  }
  throw Refusal{"no adapter named " + name};
}

// Pairs are applied in order, with KeepConsistent after each one. A failure in a later pair still
// discards the earlier ones, since the caller drops the whole copy. Names are matched
// case-insensitively but values are kept as typed, and the value is everything after the first
// '=', so it may itself contain '='.
void Set(HostState& state, const Args& args, std::int64_t nowMs) {
  if (args.size() < 2) throw UsageError{"usage: hostsim set NAME=VALUE ..."};
  for (size_t i = 1; i < args.size(); ++i) {
    const size_t equals = args[i].find('=');
    if (equals == std::string::npos) throw UsageError{"expected NAME=VALUE, not " + args[i]};
    const std::string name = AsciiLower(args[i].substr(0, equals));
    const std::string value = args[i].substr(equals + 1);
    if (name == "lang" || name == "language") {
      auto language = ParseLanguage(value);
      if (!language) throw UsageError{"lang takes ru or en, not " + value};
      state.language = *language;
    } else if (name == "rights") {
      state.rights = YesNo(value, name);
    } else if (name == "adapter") {
      // Switches every wireless adapter at once; the hosted network is stopped by KeepConsistent
      // if it needed them.
      const bool on = YesNo(value, name);
      bool any = false;
      for (Adapter& adapter : state.adapters) {
        if (adapter.kind != AdapterKind::Wireless) continue;
        adapter.enabled = on;
        any = true;
      }
      if (!any) throw Refusal{"there is no wireless adapter to switch"};
    } else if (name == "supported") {
      state.supported = YesNo(value, name);
    } else if (name == "internet") {
      state.internet = YesNo(value, name);
    } else if (name == "configured") {
      // configured=yes keeps whatever name and key remain, which are empty after an earlier
      // configured=no.
      state.configured = YesNo(value, name);
      if (!state.configured) {
        state.ssid.clear();
        state.key.reset();
      }
    } else if (name == "started") {
      // started=yes on a running network keeps its original startedAtMs.
      if (!YesNo(value, name)) {
        StopHostedNetwork(state);
      } else if (!state.started) {
        if (!HostedNetworkAvailable(state)) {
          throw Refusal{"the hosted network cannot start: it needs configuring, driver support and its adapters on"};
        }
        state.started = true;
        state.startedAtMs = nowMs;
      }
    } else if (name == "hosted-ip") {
      Adapter* hosted = FindAdapter(state, AdapterKind::Hosted);
      if (!hosted) throw Refusal{"there is no hosted adapter"};
      hosted->ipv4 = Ipv4(value);
      // The /24 default applies only when the hosted adapter has no mask yet, so an existing mask
      // survives a new address.
      if (hosted->mask.empty()) hosted->mask = "255.255.255.0";
    } else {
      throw UsageError{"unknown setting " + name};
    }
    KeepConsistent(state);
  }
}

// --ssid is required and nothing positional is allowed. With neither --key nor --no-key the old
// key is left as it was. The network is marked configured in every successful case.
void Configure(HostState& state, const Args& args) {
  Parsed parsed = Parse(args, 1, {"--ssid", "--key"}, {"--no-key"});
  ExpectCount(parsed, 0, 0, "configure --ssid NAME [--key KEY | --no-key]");
  const std::string* ssid = parsed.Option("--ssid");
  const std::string* key = parsed.Option("--key");
  if (!ssid) throw UsageError{"configure needs --ssid NAME"};
  if (key && parsed.flags.count("--no-key")) throw UsageError{"give --key or --no-key, not both"};
  state.configured = true;
  state.ssid = *ssid;
  if (key) state.key = *key;
  if (parsed.flags.count("--no-key")) state.key.reset();
}

// "-" as the second word, or no second word, adds a client that never gets an address.
void ClientCommand(HostState& state, const Args& args, std::int64_t nowMs) {
  const std::string action = args.size() > 1 ? args[1] : "";
  if (action == "add") {
    Parsed parsed = Parse(args, 2, {"--name", "--delay-ms"});
    ExpectCount(parsed, 1, 2, "client add MAC [IPV4|-] [--name HOST] [--delay-ms N]");
    Client client;
    client.mac = Mac(parsed.positional[0]);
    if (parsed.positional.size() > 1 && parsed.positional[1] != "-") client.ipv4 = Ipv4(parsed.positional[1]);
    if (const std::string* name = parsed.Option("--name")) client.name = *name;
    if (const std::string* delay = parsed.Option("--delay-ms")) client.addressDelayMs = Number(*delay, "--delay-ms");
    client.addedAtMs = nowMs;
    // A MAC already present is replaced in place, keeping its list position. Its addedAtMs is
    // restamped, so the address delay counts again from now.
    auto known = std::find_if(state.clients.begin(), state.clients.end(),
                              [&client](const Client& c) { return c.mac == client.mac; });
    if (known != state.clients.end()) {
      *known = client;
    } else {
      state.clients.push_back(client);
    }
  } else if (action == "remove") {
    Parsed parsed = Parse(args, 2, {});
    ExpectCount(parsed, 1, 1, "client remove MAC");
    const std::string mac = Mac(parsed.positional[0]);
    const auto removed = std::erase_if(state.clients, [&mac](const Client& c) { return c.mac == mac; });
    // Removing an unknown MAC is a refusal rather than a silent no-op.
    if (removed == 0) throw Refusal{"no client " + mac};
  } else if (action == "clear") {
    state.clients.clear();
  } else {
    throw UsageError{"usage: hostsim client add|remove|clear ..."};
  }
}

void AdapterCommand(HostState& state, const Args& args) {
  const std::string action = args.size() > 1 ? args[1] : "";
  if (action == "add") {
    // An adapter name must be unique, and at most one hosted adapter may exist.
    Parsed parsed = Parse(args, 2, {"--ip", "--mask", "--gateway", "--ipv6", "--index"}, {"--disabled"});
    ExpectCount(parsed, 2, 2, "adapter add KIND NAME [--ip A.B.C.D] [--mask M] [--gateway G] [--ipv6 X] [--index N]");
    auto kind = ParseAdapterKind(parsed.positional[0]);
    if (!kind) throw UsageError{"adapter kind is ethernet, wireless, hosted or tunnel, not " + parsed.positional[0]};
    const std::string& name = parsed.positional[1];
    if (name.empty()) throw UsageError{"an adapter needs a name"};
    for (const Adapter& adapter : state.adapters) {
      if (adapter.name == name) throw Refusal{"there is an adapter named " + name + " already"};
    }
    if (*kind == AdapterKind::Hosted && FindAdapter(state, AdapterKind::Hosted)) {
      throw Refusal{"there is a hosted adapter already"};
    }
    Adapter adapter;
    adapter.kind = *kind;
    adapter.name = name;
    adapter.enabled = parsed.flags.count("--disabled") == 0;
    if (const std::string* ip = parsed.Option("--ip")) adapter.ipv4 = Ipv4(*ip);
    if (const std::string* mask = parsed.Option("--mask")) adapter.mask = Ipv4(*mask);
    if (adapter.mask.empty() && !adapter.ipv4.empty()) adapter.mask = "255.255.255.0";
    if (const std::string* gateway = parsed.Option("--gateway")) adapter.gateway = Ipv4(*gateway);
    if (const std::string* ipv6 = parsed.Option("--ipv6")) adapter.ipv6 = *ipv6;
    // The default index is at least 0x10 and above every existing one: with indexes 0x10 and 0x12
    // present the new adapter gets 0x13. --index replaces that choice.
    unsigned index = 0x10;
    for (const Adapter& other : state.adapters) index = std::max(index, other.index + 1);
    if (const std::string* given = parsed.Option("--index")) index = static_cast<unsigned>(Number(*given, "--index"));
    adapter.index = index;
    state.adapters.push_back(adapter);
  } else if (action == "remove") {
    Parsed parsed = Parse(args, 2, {});
    ExpectCount(parsed, 1, 1, "adapter remove NAME");
    // Called only for its Refusal on an unknown name; the erase below does the work.
    AdapterNamed(state, parsed.positional[0]);
    std::erase_if(state.adapters, [&](const Adapter& a) { return a.name == parsed.positional[0]; });
    // The adapter's extra ARP entries go with it, since RunArp would no longer print them
    // anywhere.
    std::erase_if(state.arpEntries, [&](const ArpEntry& e) { return e.adapter == parsed.positional[0]; });
  } else if (action == "enable" || action == "disable") {
    Parsed parsed = Parse(args, 2, {});
    ExpectCount(parsed, 1, 1, "adapter enable|disable NAME");
    AdapterNamed(state, parsed.positional[0]).enabled = action == "enable";
  } else {
    throw UsageError{"usage: hostsim adapter add|remove|enable|disable ..."};
  }
  KeepConsistent(state);
}

// ADAPTER matches by name, by IPv4 address or by the word "hosted", and the first adapter in list
// order that matches wins. The entry stores that adapter's name, which is what RunArp compares
// against. The MAC is normalized and then written with dashes, as arp prints it.
void ArpCommand(HostState& state, const Args& args) {
  const std::string action = args.size() > 1 ? args[1] : "";
  if (action == "add") {
    Parsed parsed = Parse(args, 2, {});
    ExpectCount(parsed, 3, 4, "arp add ADAPTER IPV4 MAC [static|dynamic]");
    const std::string& which = parsed.positional[0];
    const Adapter* adapter = nullptr;
    for (const Adapter& candidate : state.adapters) {
      if (candidate.name == which || (!candidate.ipv4.empty() && candidate.ipv4 == which) ||
          (which == "hosted" && candidate.kind == AdapterKind::Hosted)) {
        adapter = &candidate;
        break;
      }
    }
    if (!adapter) throw Refusal{"no adapter named or addressed " + which};
    ArpEntry entry;
    entry.adapter = adapter->name;
    entry.ipv4 = Ipv4(parsed.positional[1]);
    entry.mac = MacWithDashes(Mac(parsed.positional[2]));
    if (parsed.positional.size() > 3) {
      const std::string type = AsciiLower(parsed.positional[3]);
      if (type != "static" && type != "dynamic") throw UsageError{"an ARP entry is static or dynamic, not " + type};
      entry.isStatic = type == "static";
    }
    state.arpEntries.push_back(entry);
  } else if (action == "clear") {
    state.arpEntries.clear();
  } else {
    throw UsageError{"usage: hostsim arp add|clear ..."};
  }
}

// "fault clear PROGRAM" removes only that program's fault, matched in lower case. Any other action
// names a fault kind.
void FaultCommand(HostState& state, const Args& args) {
  const std::string action = args.size() > 1 ? AsciiLower(args[1]) : "";
  if (action == "clear") {
    Parsed parsed = Parse(args, 2, {});
    ExpectCount(parsed, 0, 1, "fault clear [PROGRAM]");
    if (parsed.positional.empty()) {
      state.faults.clear();
    } else {
      const std::string program = AsciiLower(parsed.positional[0]);
      std::erase_if(state.faults, [&program](const Fault& f) { return f.program == program; });
    }
    return;
  }
  auto kind = ParseFaultKind(action);
  if (!kind) throw UsageError{"usage: hostsim fault hang|slow|garbage|stop-after-line|clear ..."};
  // slow and stop-after-line take a second positional word, the milliseconds or the line count;
  // hang and garbage take none.
  const bool takesAmount = *kind == FaultKind::Slow || *kind == FaultKind::StopAfterLine;
  Parsed parsed = Parse(args, 2, {"--runs"});
  ExpectCount(parsed, takesAmount ? 2 : 1, takesAmount ? 2 : 1,
              takesAmount ? "fault " + action + " PROGRAM N [--runs N]" : "fault " + action + " PROGRAM [--runs N]");
  Fault fault;
  fault.program = AsciiLower(parsed.positional[0]);
  const std::set<std::string> programs = {"netsh", "ipconfig", "arp", "shutdown", "control", "ncpa.cpl"};
  if (!programs.count(fault.program)) throw UsageError{"no simulated program " + parsed.positional[0]};
  fault.kind = *kind;
  if (takesAmount) fault.amount = Number(parsed.positional[1], "the amount");
  if (const std::string* runs = parsed.Option("--runs")) {
    fault.remainingRuns = static_cast<int>(Number(*runs, "--runs"));
    // Zero is refused. Without --runs, remainingRuns keeps the Fault's default.
    if (fault.remainingRuns == 0) throw UsageError{"--runs must be at least 1"};
  }
  // A new fault replaces any earlier one for the same program, so each program has at most one.
  std::erase_if(state.faults, [&fault](const Fault& f) { return f.program == fault.program; });
  state.faults.push_back(fault);
}

// Parse is given no options, so every word after the action is positional and any "--word" is a
// usage error. oneOf demands exactly one such word and returns it lower-cased.
void HotspotCommand(HostState& state, const Args& args, std::int64_t nowMs) {
  const std::string action = args.size() > 1 ? AsciiLower(args[1]) : "";
  Parsed parsed = Parse(args, 2, {});
  const Args& words = parsed.positional;
  Hotspot& hotspot = state.hotspot;
  auto oneOf = [&](std::string_view usage) -> std::string {
    if (words.size() != 1) throw UsageError{"usage: hostsim hotspot " + action + " " + std::string(usage)};
    return AsciiLower(words[0]);
  };
  if (action == "classes") {
    const std::string word = oneOf("present|absent");
    if (word != "present" && word != "absent") throw UsageError{"hotspot classes takes present or absent, not " + word};
    hotspot.classesPresent = word == "present";
  } else if (action == "profile") {
    const std::string word = oneOf("internet|none");
    if (word != "internet" && word != "none") throw UsageError{"hotspot profile takes internet or none, not " + word};
    hotspot.internetProfile = word == "internet";
  } else if (action == "capability") {
    const std::string word = oneOf("enabled|group-policy|hardware|operator|sku|app-missing|unknown|system");
    auto capability = ParseCapability(word);
    if (!capability) {
      throw UsageError{"hotspot capability takes enabled, group-policy, hardware, operator, sku, app-missing, "
                       "unknown or system, not " + word};
    }
    hotspot.capability = *capability;
  } else if (action == "state") {
    auto wanted = ParseHotspotState(oneOf("on|off|transition"));
    if (!wanted) throw UsageError{"hotspot state takes on, off or transition, not " + words[0]};
    // On is refused while the hotspot cannot run. Off goes through TurnHotspotOff. Switching to On
    // from another state stamps startedAtMs, and transition is stored as given.
    if (*wanted == HotspotState::On && !HotspotCanRun(state)) {
      throw Refusal{"the hotspot cannot be on: it needs the Wi-Fi adapter and the virtual adapter on"};
    }
    if (*wanted == HotspotState::Off) {
      TurnHotspotOff(state);
    } else {
      if (*wanted == HotspotState::On && hotspot.state != HotspotState::On) hotspot.startedAtMs = nowMs;
      hotspot.state = *wanted;
    }
  } else if (action == "name") {
    if (words.empty() || words.size() > 2) throw UsageError{"usage: hostsim hotspot name SSID [KEY]"};
    // The limits Windows' settings page keeps to.
    if (words[0].empty() || words[0].size() > 32) throw UsageError{"a hotspot name has 1 to 32 bytes: " + words[0]};
    if (words.size() == 2) {
      const size_t length = text::Utf8ToUtf32(words[1]).size();
      if (length < 8 || length > 63) throw UsageError{"a hotspot key has 8 to 63 characters: " + words[1]};
      hotspot.key = words[1];
    }
    hotspot.ssid = words[0];
  } else if (action == "next") {
    // "next clear" forgets every forced result; "next OP clear" forgets only that operation's.
    if (words.size() == 1 && AsciiLower(words[0]) == "clear") {
      hotspot.next.clear();
      return;
    }
    if (words.size() < 2) throw UsageError{"usage: hostsim hotspot next create|configure|start|stop RESULT|clear"};
    auto operation = ParseHotspotOperation(words[0]);
    if (!operation) throw UsageError{"hotspot next takes create, configure, start or stop, not " + words[0]};
    const Args result(words.begin() + 1, words.end());
    if (result.size() == 1 && AsciiLower(result[0]) == "clear") {
      hotspot.next.erase(*operation);
      return;
    }
    std::string reason;
    auto forced = ParseForcedResult(*operation, result, &reason);
    if (!forced) throw UsageError{"hotspot next " + words[0] + ": " + reason};
    // A forced result replaces any earlier one for the same operation.
    hotspot.next[*operation] = *forced;
  } else if (action == "delay") {
    hotspot.operationDelayMs = Number(oneOf("MS"), "the delay");
  } else if (action == "timeout") {
    hotspot.noConnectionsTimeout = YesNo(oneOf("on|off"), "hotspot timeout");
  } else {
    throw UsageError{"usage: hostsim hotspot classes|profile|capability|state|name|next|delay|timeout|show ..."};
  }
  KeepConsistent(state);
}

// One LF-terminated line per recorded run, with program and arguments separated by single spaces.
std::string LogText(const HostState& state) {
  std::string text;
  for (const RecordedRun& run : state.log) {
    text += run.program;
    for (const std::string& arg : run.args) text += ' ' + arg;
    text += '\n';
  }
  return text;
}

}  // namespace

// Handlers work on `changed`, a copy; if one throws, the copy is dropped and the caller's state is
// left exactly as it was.
ControlOutcome RunControlCommand(HostState& state, const std::vector<std::string>& args, std::int64_t nowMs) {
  ControlOutcome outcome;
  if (AsksForUsage(args)) {
    outcome.out = ControlUsage();
    return outcome;
  }
  const std::string& command = args[0];
  HostState changed = state;
  try {
    if (command == "reset") {
      Parsed parsed = Parse(args, 1, {"--lang"});
      ExpectCount(parsed, 0, 0, "reset [--lang ru|en]");
      Language language = Language::Russian;
      if (const std::string* lang = parsed.Option("--lang")) {
        auto parsedLanguage = ParseLanguage(*lang);
        if (!parsedLanguage) throw UsageError{"--lang takes ru or en, not " + *lang};
        language = *parsedLanguage;
      }
      changed = DefaultState(language);
    } else if (command == "set") {
      Set(changed, args, nowMs);
    } else if (command == "configure") {
      Configure(changed, args);
    } else if (command == "client") {
      ClientCommand(changed, args, nowMs);
    } else if (command == "adapter") {
      AdapterCommand(changed, args);
    } else if (command == "arp") {
      ArpCommand(changed, args);
    } else if (command == "fault") {
      FaultCommand(changed, args);
    } else if (command == "hotspot") {
      // Only the exact lower-case "show" reads; it prints from the unchanged state, so nothing is
      // written.
      if (args.size() == 2 && args[1] == "show") {
        outcome.out = StateLinesStartingWith(state, "hotspot-");
      } else {
        HotspotCommand(changed, args, nowMs);
      }
    } else if (command == "wlan") {
      std::string problem;
      // Every wlan failure is reported with the usage exit code 2.
      if (!RunWlanCommand(changed, args, &outcome.out, &problem)) throw UsageError{problem};
    } else if (command == "log") {
      if (args.size() == 2 && args[1] == "clear") {
        changed.log.clear();
      } else if (args.size() == 1) {
        outcome.out = LogText(state);
      } else {
        throw UsageError{"usage: hostsim log [clear]"};
      }
    } else if (command == "show") {
      if (args.size() != 1) throw UsageError{"usage: hostsim show"};
      outcome.out = FormatState(state);
    } else {
      throw UsageError{"unknown command " + command + " (hostsim --help lists them)"};
    }
  } catch (const UsageError& error) {
    // Nothing printed to standard output; the message goes out as hostsim's error with exit code
    // 2, and the state is not written.
    return ControlOutcome{{}, "hostsim: " + error.message + "\n", 2, false};
  } catch (const Refusal& refusal) {
    return ControlOutcome{{}, "hostsim: " + refusal.message + "\n", 1, false};
  }
  // A reset always writes, so that it also repairs a file that could not be read.
  outcome.stateChanged = command == "reset" || !(changed == state);
  state = std::move(changed);
  return outcome;
}

}  // namespace qlx::hostsim
