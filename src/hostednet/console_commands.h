#pragma once
// The console commands of the hosted-network operations.
#include <optional>
#include <string>
#include <string_view>


namespace qlx::hostednet {

inline constexpr std::string_view kShowHostedNetworkCommand = "netsh wlan show hostednetwork";
inline constexpr std::string_view kShowHostedNetworkSecurityCommand = "netsh wlan show hostednetwork security";
inline constexpr std::string_view kStartHostedNetworkCommand = "netsh wlan start hostednetwork";
inline constexpr std::string_view kStopHostedNetworkCommand = "netsh wlan stop hostednetwork";
inline constexpr std::string_view kIpconfigCommand = "ipconfig";
inline constexpr std::string_view kShowDriversCommand = "netsh wlan show drivers";
// The device monitor's question for the connected devices' addresses.
inline constexpr std::string_view kArpCommand = "arp -a";

// "netsh wlan set hostednetwork mode=allow ssid=QLX-<name> key=<key> keyUsage=persistent", with the
// name and key escaped so that netsh receives them as typed; nothing when either cannot travel through
// a command line at all.
std::optional<std::string> ConfigureHostedNetworkCommand(std::string_view name, std::string_view key);

// "netsh interface set interface name="<adapter>" admin=DISABLED" (or ENABLED), the name escaped.
std::optional<std::string> SetInterfaceAdminCommand(std::string_view adapterName, bool enable);

}  // namespace qlx::hostednet
