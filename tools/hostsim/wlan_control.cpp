/*
 * Parses "hostsim wlan" arguments and applies them to the in-memory HostState: refusing
 * WlanOpenHandle, forcing the next start, stop or configure answer, setting the hosted adapter's
 * GUID, or printing the wlan lines. Action words and option words are matched case-insensitively,
 * and any mismatch between the action and its word count falls through to the usage message.
 */
#include "wlan_control.h"

#include "net_text.h"
#include "state_text.h"
#include "wlan_state_names.h"

namespace qlx::hostsim {

const char kWlanUsage[] = R"(  hostsim wlan open refuse|allow
      Whether WlanOpenHandle succeeds (refuse: ERROR_SERVICE_NOT_ACTIVE, as with the WLAN service
      stopped, so that a program falls back to the console).
  hostsim wlan next start|stop|configure reason N [error E]
      How the next such call of the WLAN API ends (once), without doing its work: the
      WLAN_HOSTED_NETWORK_REASON N and the Win32 error E (default 0 for reason 0, else 5023,
      ERROR_INVALID_STATE). start: ForceStart, StartUsing; stop: ForceStop, StopUsing; configure:
      SetProperty, SetSecondaryKey, InitSettings. "hostsim wlan next clear" forgets them all.
  hostsim wlan guid {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}
      The hosted adapter's GUID (the status's IPDeviceID).
  hostsim wlan show
      The WLAN lines of the state file.
)";

bool RunWlanCommand(HostState& state, const std::vector<std::string>& args, std::string* out, std::string* error) {
  // With only "wlan" given, the action is empty, which matches no branch and yields the usage.
  const std::string action = args.size() > 1 ? AsciiLower(args[1]) : "";
  // The begin offset clamps to 1 when args holds only "wlan", so words is empty instead of
  // starting past the end.
  const std::vector<std::string> words(args.begin() + (args.size() > 1 ? 2 : 1), args.end());
  auto fail = [error](std::string message) {
    *error = std::move(message);
    return false;
  };
  if (action == "show" && words.empty()) {
    *out = StateLinesStartingWith(state, "wlan-");
  } else if (action == "open" && words.size() == 1) {
    const std::string word = AsciiLower(words[0]);
    if (word != "refuse" && word != "allow") return fail("wlan open takes refuse or allow, not " + words[0]);
    // Only "refuse" sets the flag; "allow" clears it.
    state.wlan.openRefused = word == "refuse";
  } else if (action == "guid" && words.size() == 1) {
    auto guid = NormalizeGuid(words[0]);
    if (!guid) return fail("not a braced GUID: " + words[0]);
    state.wlan.hostedAdapterGuid = *guid;
  } else if (action == "next" && words.size() == 1 && AsciiLower(words[0]) == "clear") {
    state.wlan.next.clear();
  } else if (action == "next" && !words.empty()) {
    auto operation = ParseWlanOperation(words[0]);
    if (!operation) return fail("wlan next takes start, stop or configure, not " + words[0]);
    std::string reason;
    // Everything after the operation word, for example "reason 5 error 87", is handed to the
    // parser, which explains any rejection through reason.
    auto answer = ParseWlanForcedAnswer(std::vector<std::string>(words.begin() + 1, words.end()), &reason);
    if (!answer) return fail("wlan next " + words[0] + ": " + reason);
    // A later "next" for the same operation replaces the earlier forced answer; only one is kept
    // per operation.
    state.wlan.next[*operation] = *answer;
  } else {
    return fail("usage: hostsim wlan open refuse|allow | next start|stop|configure reason N [error E] | next clear"
                " | guid {GUID} | show");
  }
  return true;
}

}  // namespace qlx::hostsim
