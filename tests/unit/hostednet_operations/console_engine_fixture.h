#pragma once
// The console engine over the console simulator, for the engines that lend it their adapter list,
// restart and address prefix: the simulated host answers its commands, and runner.runs() shows
// whether any ran.
#include <gtest/gtest.h>

#include "hostednet/console.h"
#include "network/hosted_network.h"
#include "support/app_harness.h"

namespace qlx::testing {

class ConsoleEngineTest : public ::testing::Test {
 protected:
  static constexpr const char* kData = "/Quillox/Data";

  ConsoleEngineTest() {
    files.MakeDirectory("/Quillox");
    files.MakeDirectory(kData);
  }

  StorageMemoryFileSystem files;
  VirtualClock clock;
  hostsim::HostState host = hostsim::DefaultState(hostsim::Language::English);
  HostsimRunner runner{files, kData, host, clock};
  HostInternetProbe internet{host};
  hostednet::Console console{runner, files, clock, kData};
  network::HostedNetwork hostedNetwork{console, internet, clock, text::CodePage::Cp437, text::CodePage::Cp1252};
};

}  // namespace qlx::testing
