// Every console command of the hosted-network operations names one of the system's tools, so the
// runner starts it by its full path in the system folder.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hostednet/console_commands.h"
#include "platform/command_runner.h"

namespace qlx::hostednet {
namespace {

TEST(ConsoleTools, EveryCommandRunsASystemToolByItsPath) {
  const std::string folder = "C:\\Windows\\system32\\";
  std::vector<std::string> commands = {
      std::string(kShowHostedNetworkCommand), std::string(kShowHostedNetworkSecurityCommand),
      std::string(kStartHostedNetworkCommand), std::string(kStopHostedNetworkCommand),
      std::string(kIpconfigCommand),           std::string(kShowDriversCommand),
      std::string(kArpCommand)};
  const std::optional<std::string> configure = ConfigureHostedNetworkCommand("Office", "Office2024");
  const std::optional<std::string> restart = SetInterfaceAdminCommand("Wi-Fi 2", false);
  ASSERT_TRUE(configure && restart);
  commands.push_back(*configure);
  commands.push_back(*restart);
  for (const std::string& command : commands) {
    EXPECT_EQ(platform::SystemToolCommandLine(command, folder).rfind("\"" + folder, 0), 0u) << command;
  }
}

}  // namespace
}  // namespace qlx::hostednet
