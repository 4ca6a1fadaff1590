/*
 * Assembles netsh command lines around escaped parameters; when any parameter cannot go through a
 * command line, no command comes back at all.
 */
#include "hostednet/console_commands.h"

#include "hostednet/cmd_quote.h"

namespace qlx::hostednet {

std::optional<std::string> ConfigureHostedNetworkCommand(std::string_view name, std::string_view key) {
  const std::optional<std::string> ssid = SsidParameter(name);
  const std::optional<std::string> keyParameter = KeyParameter(key);
  // Both parameters are built before either is checked, and one refusal drops the whole command,
  // so netsh is never run with only part of the configuration.
  if (!ssid || !keyParameter) return std::nullopt;
  return "netsh wlan set hostednetwork mode=allow " + *ssid + " " + *keyParameter + " keyUsage=persistent";
}

std::optional<std::string> SetInterfaceAdminCommand(std::string_view adapterName, bool enable) {
  const std::optional<std::string> name = InterfaceNameParameter(adapterName);
  if (!name) return std::nullopt;
  return "netsh interface set interface " + *name + (enable ? " admin=ENABLED" : " admin=DISABLED");
}

}  // namespace qlx::hostednet
