#pragma once
// The hosted network as the program sees and drives it: whether it has a name the program may start,
// whether it runs, whether the PC reaches the Internet, and the operations on it (start, stop, give it
// a name and key, restart a wireless adapter). Every operation runs its console commands through the
// console, reads the answers with the pure readers and returns a typed outcome; no window is known
// here.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hostednet/console.h"
#include "network/access_point.h"
#include "text/code_page.h"

namespace qlx::platform {
class Clock;
class InternetProbe;
}  // namespace qlx::platform

namespace qlx::network {

class HostedNetwork final : public AccessPoint {
 public:
  HostedNetwork(hostednet::Console& console, platform::InternetProbe& internet, platform::Clock& clock,
                text::CodePage oemCodePage, text::CodePage ansiCodePage);

  Engine Kind() const override { return Engine::HostedNetwork; }

  // The configuration is read from the same status answer as the running state (one answer for both
  // questions).
  NetworkStatus StartUp(bool checkName) override;
  // Drops the ipconfig answer kept for the start-up pass.
  void EndStartUp() override { startUpIpconfig_.reset(); }
  // Runs the status command and the Internet check.
  NetworkStatus Evaluate() override;

  Configuration GetConfiguration() const override { return configuration_; }
  std::optional<bool> IsRunning() const override { return running_; }
  bool HasInternet() const override { return internet_; }

  // A start the system refuses for no stated reason asks the driver once whether it supports a hosted
  // network at all.
  StartResult Start() override;
  // The answer is not read: the evaluation that follows tells.
  std::optional<HotspotRefusal> Stop() override;

  // The key travels only inside the command line.
  ConfigureResult Configure(std::string_view name, std::string_view key) override;
  // The name and key the system shows; nothing without a name line.
  std::optional<NetworkProfile> ReadProfile() override;

  // From the status command's client list.
  std::optional<std::vector<std::string>> ClientMacs() override;
  // From the ARP table (`arp -a`), read whole once per call.
  ClientAddresses ClientIpv4Addresses(const std::vector<std::string>& macs, std::string_view hostedPrefix) override;
  // From the status command's state and count lines, in either console language.
  ClientCountReading CountClients() override;

  // The hosted adapter's address prefix, from ipconfig.
  std::string WirelessPrefix() override;
  // From ipconfig; during start-up its answer also serves the first prefix question.
  AdapterList Adapters(bool startUp = false) override;
  RestartOutcome RestartAdapter(std::string_view adapterName) override;

  // What the driver says of the hosted network.
  HostedNetworkSupport DriverSupport();

 private:
  NetworkStatus ReadStatus(const hostednet::ConsoleCall& status);
  // The outcome of a refused start: the driver's own word when it has no hosted network, `otherwise`
  // when it has one or does not say.
  StartOutcome RefusedStart(StartOutcome otherwise);

  hostednet::Console& console_;
  platform::InternetProbe& internetProbe_;
  platform::Clock& clock_;
  text::CodePage oemCodePage_;
  text::CodePage ansiCodePage_;
  Configuration configuration_ = Configuration::Unknown;
  std::optional<bool> running_;
  bool internet_ = false;
  std::optional<std::string> startUpIpconfig_;
};

}  // namespace qlx::network
