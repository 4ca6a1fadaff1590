#pragma once
// The console commands of the hosted-network operations, and the main window's way of running one and
// reading back the scratch file it wrote.
#include <optional>
#include <string>
#include <string_view>

#include "platform/command_runner.h"

namespace qlx::app {
class App;
}

namespace qlx::hostednet {

inline constexpr std::string_view kShowHostedNetworkCommand = "netsh wlan show hostednetwork";
inline constexpr std::string_view kShowHostedNetworkSecurityCommand = "netsh wlan show hostednetwork security";
inline constexpr std::string_view kStartHostedNetworkCommand = "netsh wlan start hostednetwork";
inline constexpr std::string_view kStopHostedNetworkCommand = "netsh wlan stop hostednetwork";
inline constexpr std::string_view kIpconfigCommand = "ipconfig";

// "netsh wlan set hostednetwork mode=allow ssid=QLX-<name> key=<key> keyUsage=persistent", with the
// name and key escaped so that netsh receives them as typed; nothing when either cannot travel through
// a command line at all.
std::optional<std::string> ConfigureHostedNetworkCommand(std::string_view name, std::string_view key);

// "netsh interface set interface name="<adapter>" admin=DISABLED" (or ENABLED), the name escaped.
std::optional<std::string> SetInterfaceAdminCommand(std::string_view adapterName, bool enable);

// Runs a command hidden, its output redirected into a scratch file (none when the name is empty), and
// says whether the interpreter ran and ended by itself.
platform::CommandOutcome RunHidden(app::App& app, std::string_view commandLine, std::string_view outputName = {});

// One line (1-based) of a scratch file; empty when the file or the line is missing.
std::string ScratchLine(app::App& app, std::string_view name, int lineNumber);

// The whole scratch file; empty when it cannot be read.
std::string ScratchContent(app::App& app, std::string_view name);

// The full path of a scratch file of the data directory.
std::string ScratchPath(app::App& app, std::string_view name);

// Empties a scratch file once its output has been read.
void ClearScratch(app::App& app, std::string_view name);

}  // namespace qlx::hostednet
