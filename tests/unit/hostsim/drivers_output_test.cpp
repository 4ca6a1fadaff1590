// "netsh wlan show drivers": the hosted-network line follows the state's support flag, in both console
// languages, and the program's reader takes it as the simulator meant it.
#include <gtest/gtest.h>

#include <algorithm>

#include "console_lines.h"
#include "hostednet/readers/driver_output.h"

namespace qlx::hostsim::testing {
namespace {

using hostednet::HostedNetworkSupport;

TEST(ShowDrivers, TheReaderSeesTheStatesSupportInBothLanguages) {
  struct Case {
    const char* what;
    Language language;
    bool supported;
    bool adapterOn;
    HostedNetworkSupport expected;
    std::string_view supportLine;  // the line the output must hold; empty: no such line
  } cases[] = {
      {"english, supported", Language::English, true, true, HostedNetworkSupport::Supported,
       "    Hosted network supported  : Yes"},
      {"english, not supported", Language::English, false, true, HostedNetworkSupport::NotSupported,
       "    Hosted network supported  : No"},
      {"russian, supported", Language::Russian, true, true, HostedNetworkSupport::Supported,
       "    Поддерживается размещенная сеть  : Да"},
      {"russian, not supported", Language::Russian, false, true, HostedNetworkSupport::NotSupported,
       "    Поддерживается размещенная сеть  : Нет"},
      // A switched-off adapter is no interface: the driver does not say either way.
      {"english, adapter off", Language::English, false, false, HostedNetworkSupport::Unknown, ""},
      {"russian, adapter off", Language::Russian, true, false, HostedNetworkSupport::Unknown, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HostState state = DefaultState(c.language);
    state.supported = c.supported;
    FindAdapter(state, AdapterKind::Wireless)->enabled = c.adapterOn;
    const std::string output = Exec(state, {"netsh", "wlan", "show", "drivers"}).output;
    EXPECT_EQ(hostednet::ReadHostedNetworkSupport(output), c.expected);
    const std::vector<std::string> lines = SplitLines(output);
    if (!c.supportLine.empty()) {
      EXPECT_NE(std::find(lines.begin(), lines.end(), Console(c.supportLine, c.language)), lines.end());
    } else {
      EXPECT_EQ(LineOf(output, 1), Console(c.language == Language::English
                                               ? "There is no wireless interface on the system."
                                               : "В системе нет беспроводного интерфейса.",
                                           c.language));
    }
  }
}

TEST(ShowDrivers, NamesTheAdapterInItsBlock) {
  HostState state = DefaultState(Language::English);
  const std::string output = Exec(state, {"netsh", "wlan", "show", "drivers"}).output;
  EXPECT_EQ(LineOf(output, 1), "");
  EXPECT_EQ(LineOf(output, 2), "Interface name: Wi-Fi ");
}

}  // namespace
}  // namespace qlx::hostsim::testing
