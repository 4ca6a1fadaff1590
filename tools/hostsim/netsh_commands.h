#pragma once
// The netsh contexts the simulator knows; RunNetsh reads the context keywords and hands over.
#include <optional>
#include <string>

#include "console_output.h"
#include "tool_commands.h"

namespace qlx::hostsim {

// "wlan show hostednetwork", with security = "... security" or "... setting=security".
CommandOutcome ShowHostedNetwork(const HostState& state);
CommandOutcome ShowHostedNetworkSecurity(const HostState& state);
CommandOutcome StartCommand(HostState& state, std::int64_t nowMs);
CommandOutcome StopCommand(HostState& state);
// "wlan show drivers": one block per switched-on Wi-Fi adapter, its hosted-network line by `supported`.
CommandOutcome ShowDrivers(const HostState& state);
// "wlan set hostednetwork" followed by name=value parameters.
CommandOutcome SetHostedNetwork(HostState& state, const Arguments& parameters);
// "interface set interface" followed by its parameters.
CommandOutcome SetInterface(HostState& state, const Arguments& parameters);

// The answer to a command line netsh does not know.
CommandOutcome UnknownNetshCommand(const HostState& state, const Arguments& args);

// "name=value" split at the first '=', the name in lower case; nullopt when there is no '='.
struct NamedParameter {
  std::string name;
  std::string value;
};
std::optional<NamedParameter> SplitParameter(const std::string& argument);

}  // namespace qlx::hostsim
