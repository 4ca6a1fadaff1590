// The commands name the system's own tools by full path: the interpreter runs in the data folder,
// where a standard user may have put a program or batch file of a tool's name.
#include <gtest/gtest.h>

#include <string>

#include "platform/command_runner.h"

namespace qlx::platform {
namespace {

TEST(SystemToolCommandLine, NamesTheToolByItsPathInTheSystemFolder) {
  struct Case {
    const char* command;
    std::string expected;
  };
  const std::string folder = "C:\\Windows\\system32\\";
  const Case cases[] = {
      {"netsh wlan show hostednetwork > QLX", "\"" + folder + "netsh.exe\" wlan show hostednetwork > QLX"},
      {"ipconfig", "\"" + folder + "ipconfig.exe\""},
      {"arp -a > QLX4", "\"" + folder + "arp.exe\" -a > QLX4"},
      {"shutdown /p", "\"" + folder + "shutdown.exe\" /p"},
      {"control.exe /name Microsoft.NetworkAndSharingCenter",
       "\"" + folder + "control.exe\" /name Microsoft.NetworkAndSharingCenter"},
      {"ncpa.cpl", "\"" + folder + "ncpa.cpl\""},
      // The rest of the line, quotes and escapes included, is left exactly as it was.
      {"netsh interface set interface name=\"Wi-Fi ^& 2\" admin=DISABLED",
       "\"" + folder + "netsh.exe\" interface set interface name=\"Wi-Fi ^& 2\" admin=DISABLED"},
      // Anything but the system's tools is not touched.
      {"C:\\Tools\\netsh.exe -y", "C:\\Tools\\netsh.exe -y"},
      {"\"C:\\Program Files\\x.exe\" -y", "\"C:\\Program Files\\x.exe\" -y"},
      {"netshx wlan", "netshx wlan"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SystemToolCommandLine(c.command, folder), c.expected) << c.command;
  }
}

}  // namespace
}  // namespace qlx::platform
