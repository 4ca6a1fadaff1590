// The answers of the state-changing netsh commands: start, set hostednetwork, interface changes. Each
// reader gets the first lines of the input as the program hands them over.
//
// The same input also describes a host (switches: language, rights, configured, driver support,
// Wi-Fi adapter on, an adapter name the system knows; then a network name, a key and an adapter name,
// one a line) on which the simulator runs each command: each reader must read the answer as what the
// command did.
#include "hostednet/readers/command_answers.h"

#include <string>
#include <vector>

#include "console_command.h"
#include "fuzz/console_round_trip.h"
#include "fuzz/fuzz_support.h"
#include "hostednet/cmd_quote.h"
#include "text/lines.h"

namespace {

using namespace qlx::hostednet;
using qlx::fuzz::Check;
using qlx::fuzz::Switch;
namespace hostsim = qlx::hostsim;

void ReadAnyBytes(std::string_view output) {
  const std::string_view line1 = qlx::text::LineAt(output, 1);

  const StartAnswer start = ReadStartAnswer(line1);
  Check((start == StartAnswer::NoRights) == IsRightsLine(line1), "a start answer is the rights line exactly then");
  if (IsStartedAnswer(line1)) Check(start == StartAnswer::Other, "a started answer is no failed start");

  if (IsConfigurationSuccess(line1, qlx::text::LineAt(output, 2), qlx::text::LineAt(output, 3))) {
    Check(!IsRightsLine(line1), "a configuration success is no refusal");
  }
  if (IsInterfaceChangeSuccess(output)) {
    Check(!IsUnknownInterfaceLine(line1), "an interface change success names no unknown interface");
  }
}

struct Ran {
  hostsim::CommandOutcome outcome;
  std::string line1;
};

Ran Run(hostsim::HostState& state, const std::vector<std::string>& argv) {
  hostsim::CommandOutcome outcome = hostsim::RunConsoleCommand(state, argv, 0);
  std::string line1(qlx::text::LineAt(outcome.output, 1));
  return {std::move(outcome), std::move(line1)};
}

void RoundTrip(std::string_view input) {
  const unsigned char switches = qlx::fuzz::TakeSwitches(input);
  const std::string_view name = qlx::fuzz::TakeLine(input);
  const std::string_view key = qlx::fuzz::TakeLine(input);
  const std::string_view adapterName = qlx::fuzz::TakeLine(input);
  if (!SsidParameter(name) || !KeyParameter(key) || !InterfaceNameParameter(adapterName)) return;

  hostsim::HostState state = hostsim::DefaultState(qlx::fuzz::ConsoleLanguageOf(switches));
  state.rights = Switch(switches, 1);
  state.configured = Switch(switches, 2);
  state.supported = Switch(switches, 3);
  hostsim::FindAdapter(state, hostsim::AdapterKind::Wireless)->enabled = Switch(switches, 4);

  // Start: refused for rights, failed while the network cannot run, started otherwise.
  const bool canRun = hostsim::HostedNetworkAvailable(state);
  const Ran start = Run(state, {"netsh", "wlan", "start", "hostednetwork"});
  const StartAnswer startAnswer = ReadStartAnswer(start.line1);
  Check((startAnswer == StartAnswer::NoRights) == !state.rights, "a start without rights is read as that");
  Check((startAnswer == StartAnswer::AdapterOff) == (state.rights && !canRun), "a failed start is read as that");
  Check(IsStartedAnswer(start.line1) == state.started, "a start is read as started exactly when it started");

  // Set: a success exactly when the simulator took the name and the key.
  const std::string ssid = std::string(kNetworkNamePrefix) + std::string(name);
  const Ran set = Run(state, {"netsh", "wlan", "set", "hostednetwork", "mode=allow", "ssid=" + ssid,
                              "key=" + std::string(key)});
  const bool applied = state.ssid == ssid && state.key == key && set.outcome.exitCode == 0;
  Check(IsConfigurationSuccess(set.line1, qlx::text::LineAt(set.outcome.output, 2),
                               qlx::text::LineAt(set.outcome.output, 3)) == applied,
        "a configuration is read as a success exactly when it was applied");
  Check(IsRightsLine(set.line1) == !state.rights, "a configuration without rights is read as that");

  // Interface: the name of an adapter the system has, or one it does not know.
  const std::string known = hostsim::FindAdapter(state, hostsim::AdapterKind::Ethernet)->name;
  const std::string target = Switch(switches, 5) ? known : "Unknown " + std::string(adapterName);
  const Ran change = Run(state, {"netsh", "interface", "set", "interface", "name=" + target, "admin=enabled"});
  const bool changed = change.outcome.exitCode == 0;
  Check(changed == (state.rights && target == known), "only a known adapter changes, and only with rights");
  Check(IsInterfaceChangeSuccess(change.outcome.output) == changed, "a change is read as a success exactly then");
  Check(IsUnknownInterfaceLine(change.line1) == !changed, "a refused change is read as an unknown name");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = qlx::fuzz::AsText(data, size);
  ReadAnyBytes(input);
  RoundTrip(input);
  return 0;
}
