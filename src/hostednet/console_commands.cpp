#include "hostednet/console_commands.h"

#include "app/app.h"
#include "hostednet/cmd_quote.h"
#include "hostednet/data_directory.h"
#include "hostednet/output_files.h"
#include "platform/command_runner.h"
#include "platform/file_system.h"

namespace qlx::hostednet {

namespace {
constexpr int kHidden = 0;
}

std::optional<std::string> ConfigureHostedNetworkCommand(std::string_view name, std::string_view key) {
  const std::optional<std::string> ssid = SsidParameter(name);
  const std::optional<std::string> keyParameter = KeyParameter(key);
  if (!ssid || !keyParameter) return std::nullopt;
  return "netsh wlan set hostednetwork mode=allow " + *ssid + " " + *keyParameter + " keyUsage=persistent";
}

std::optional<std::string> SetInterfaceAdminCommand(std::string_view adapterName, bool enable) {
  const std::optional<std::string> name = InterfaceNameParameter(adapterName);
  if (!name) return std::nullopt;
  return "netsh interface set interface " + *name + (enable ? " admin=ENABLED" : " admin=DISABLED");
}

platform::CommandOutcome RunHidden(app::App& app, std::string_view commandLine, std::string_view outputName) {
  // Most callers need no outcome: a command that failed or was stopped leaves its output file empty,
  // and an empty answer takes the path of an unrecognised one.
  return app.Services().commands.RunCommand(commandLine, outputName, kHidden);
}

std::string ScratchLine(app::App& app, std::string_view name, int lineNumber) {
  return ReadOutputLine(app.Services().files, app.DataDirectory(), name, lineNumber);
}

std::string ScratchContent(app::App& app, std::string_view name) {
  return app.Services().files.ReadFile(ScratchPath(app, name)).value_or(std::string());
}

std::string ScratchPath(app::App& app, std::string_view name) {
  return DataFilePath(app.Services().files, app.DataDirectory(), name);
}

void ClearScratch(app::App& app, std::string_view name) {
  ClearOutputFile(app.Services().files, app.Services().clock, app.DataDirectory(), name);
}

}  // namespace qlx::hostednet
