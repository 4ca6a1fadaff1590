#include "network/hosted_network.h"

#include <algorithm>

#include "hostednet/cmd_quote.h"
#include "hostednet/console_commands.h"
#include "hostednet/data_directory.h"
#include "hostednet/readers/arp_output.h"
#include "hostednet/readers/command_answers.h"
#include "hostednet/readers/driver_output.h"
#include "hostednet/readers/hosted_network_output.h"
#include "hostednet/readers/ipconfig_output.h"
#include "platform/clock.h"
#include "platform/internet_probe.h"
#include "text/console_text.h"

namespace qlx::network {

namespace {

// The list shows the first two wireless adapters.
constexpr size_t kListedAdapters = 2;
// The adapter needs a moment switched off before it is switched on again.
constexpr std::uint32_t kRestartPauseMs = 3000;

int CharacterCount(std::string_view utf8) { return static_cast<int>(text::Utf8ToUtf32(utf8).size()); }

}  // namespace

HostedNetwork::HostedNetwork(hostednet::Console& console, platform::InternetProbe& internet,
                             platform::Clock& clock, text::CodePage oemCodePage, text::CodePage ansiCodePage)
    : console_(console),
      internetProbe_(internet),
      clock_(clock),
      oemCodePage_(oemCodePage),
      ansiCodePage_(ansiCodePage) {}

NetworkStatus HostedNetwork::ReadStatus(const hostednet::ConsoleCall& status) {
  // A name check that had no answer (the command hung or could not start) keeps what was known and is
  // tried again with the next answer.
  if (configuration_ == Configuration::Unknown && status.Completed()) {
    configuration_ = hostednet::NameLabelLanguage(status.Line(hostednet::kNameLine)).has_value()
                         ? Configuration::Configured
                         : Configuration::NotConfigured;
  }
  running_ = hostednet::IsStarted(status.Line(hostednet::kStatusLine));
  internet_ = internetProbe_.IsInternetReachable();
  return {*running_, internet_};
}

NetworkStatus HostedNetwork::StartUp(bool checkName) {
  configuration_ = checkName ? Configuration::Unknown : Configuration::Configured;
  return Evaluate();
}

NetworkStatus HostedNetwork::Evaluate() {
  const hostednet::ConsoleCall status = console_.Run(hostednet::kShowHostedNetworkCommand, hostednet::kScratchQlx);
  return ReadStatus(status);
}

StartResult HostedNetwork::Start() {
  if (configuration_ == Configuration::NotConfigured) return StartOutcome::NotConfigured;
  if (Evaluate().running) return StartOutcome::AlreadyRunning;
  if (configuration_ == Configuration::NotConfigured) return StartOutcome::NotConfigured;

  std::string answer;
  {
    const hostednet::ConsoleCall start = console_.Run(hostednet::kStartHostedNetworkCommand, hostednet::kScratchQlx);
    answer = std::string(start.Line(1));
  }
  switch (hostednet::ReadStartAnswer(answer)) {
    case hostednet::StartAnswer::NoRights:
      return StartOutcome::NoRights;
    case hostednet::StartAnswer::AdapterOff:
      return RefusedStart(StartOutcome::AdapterOff);
    case hostednet::StartAnswer::Other:
      break;
  }
  // It runs by the system's own answer, or by the evaluation when the answer is in a language the
  // program does not know. An empty or garbled answer (a command that hung or was refused) with a
  // stopped network is no start.
  if (!Evaluate().running && !hostednet::IsStartedAnswer(answer)) return RefusedStart(StartOutcome::NotStarted);
  running_ = true;
  return StartOutcome::Started;
}

HostedNetworkSupport HostedNetwork::DriverSupport() {
  const hostednet::ConsoleCall drivers = console_.Run(hostednet::kShowDriversCommand, hostednet::kScratchQlx);
  return hostednet::ReadHostedNetworkSupport(drivers.Output());
}

StartOutcome HostedNetwork::RefusedStart(StartOutcome otherwise) {
  if (DriverSupport() == HostedNetworkSupport::NotSupported) {
    return StartOutcome::DriverUnsupported;
  }
  return otherwise;
}

std::optional<HotspotRefusal> HostedNetwork::Stop() {
  console_.RunUnread(hostednet::kStopHostedNetworkCommand);
  return std::nullopt;
}

ConfigureResult HostedNetwork::Configure(std::string_view name, std::string_view key) {
  const std::optional<std::string> command = hostednet::ConfigureHostedNetworkCommand(name, key);
  // Text that cannot travel through a command line is never run.
  if (!command) return ConfigureOutcome::Failed;
  const hostednet::ConsoleCall call = console_.Run(*command, hostednet::kScratchQlx);
  if (hostednet::IsConfigurationSuccess(call.Line(1), call.Line(2), call.Line(3))) {
    configuration_ = Configuration::Configured;
    return ConfigureOutcome::Configured;
  }
  return hostednet::IsRightsLine(call.Line(1)) ? ConfigureOutcome::NoRights : ConfigureOutcome::Failed;
}

std::optional<NetworkProfile> HostedNetwork::ReadProfile() {
  const hostednet::ConsoleCall status = console_.Run(hostednet::kShowHostedNetworkCommand, hostednet::kScratchQlx);
  const hostednet::ConsoleCall security =
      console_.Run(hostednet::kShowHostedNetworkSecurityCommand, hostednet::kScratchQlx2);
  const auto network = hostednet::ReadNetworkName(status.Line(hostednet::kNameLine));
  if (!network) return std::nullopt;
  std::string_view name = network->name;
  // The program broadcasts every name with its prefix; the dialog edits the part after it.
  if (text::StartsWith(name, hostednet::kNetworkNamePrefix)) name.remove_prefix(hostednet::kNetworkNamePrefix.size());
  return NetworkProfile{std::string(name), hostednet::ReadUserKey(security.Line(hostednet::kSystemKeyLine),
                                                                  security.Line(hostednet::kUserKeyLine))};
}

std::optional<std::vector<std::string>> HostedNetwork::ClientMacs() {
  const hostednet::ConsoleCall status = console_.Run(hostednet::kShowHostedNetworkCommand, hostednet::kScratchQlx3);
  // English and Russian consoles both give the count here; anything else is no answer.
  const std::optional<int> clientCount = hostednet::ReadClientCount(status.Line(hostednet::kClientCountLine));
  if (!clientCount) return std::nullopt;
  // An answer cut off inside its client list counts clients it does not name: no row may stand for
  // one of them, and the count must not announce them, so it is no answer either.
  std::vector<std::string> macs;
  for (int line = hostednet::kFirstClientLine; line < hostednet::kFirstClientLine + *clientCount; ++line) {
    std::optional<std::string> mac = hostednet::ReadClientMac(status.Line(line));
    if (!mac) return std::nullopt;
    macs.push_back(std::move(*mac));
  }
  return macs;
}

ClientAddresses HostedNetwork::ClientIpv4Addresses(const std::vector<std::string>& macs,
                                                   std::string_view hostedPrefix) {
  // The table is read even for no clients: the monitor's pass has always run it once.
  const hostednet::ConsoleCall arp = console_.Run(hostednet::kArpCommand, hostednet::kScratchQlx4);
  ClientAddresses addresses;
  for (const std::string& mac : macs) {
    std::string address = hostednet::ArpAddressFor(arp.Output(), hostednet::MacToArpForm(mac), hostedPrefix);
    if (!address.empty()) addresses.emplace(mac, std::move(address));
  }
  return addresses;
}

ClientCountReading HostedNetwork::CountClients() {
  const hostednet::ConsoleCall status = console_.Run(hostednet::kShowHostedNetworkCommand, hostednet::kScratchQlx);
  ClientCountReading reading;
  reading.answered = status.Completed();
  reading.running = hostednet::IsStarted(status.Line(hostednet::kStatusLine));
  reading.clients = hostednet::ReadClientCount(status.Line(hostednet::kClientCountLine));
  return reading;
}

std::string HostedNetwork::WirelessPrefix() {
  if (startUpIpconfig_) {
    const std::string prefix = hostednet::WirelessIPv4Prefix(*startUpIpconfig_);
    startUpIpconfig_.reset();
    return prefix;
  }
  const hostednet::ConsoleCall ipconfig = console_.Run(hostednet::kIpconfigCommand, hostednet::kScratchQlx);
  return hostednet::WirelessIPv4Prefix(ipconfig.Output());
}

AdapterList HostedNetwork::Adapters(bool startUp) {
  const hostednet::ConsoleCall ipconfig = console_.Run(hostednet::kIpconfigCommand, hostednet::kScratchQlx);
  if (startUp) startUpIpconfig_ = ipconfig.Output();
  // The adapter names are read in the ANSI code page, as the list shows them.
  const std::string ansiText = text::Transcode(ipconfig.Output(), oemCodePage_, ansiCodePage_) + "\r\n";
  AdapterList list;
  list.names = hostednet::WirelessAdapterNames(ansiText, ansiCodePage_, kListedAdapters);
  for (const std::string& name : list.names) list.widestName = std::max(list.widestName, CharacterCount(name));
  return list;
}

RestartOutcome HostedNetwork::RestartAdapter(std::string_view adapterName) {
  const std::optional<std::string> disable = hostednet::SetInterfaceAdminCommand(adapterName, false);
  const std::optional<std::string> enable = hostednet::SetInterfaceAdminCommand(adapterName, true);
  if (!disable || !enable) return RestartOutcome::BadName;
  {
    const hostednet::ConsoleCall off = console_.Run(*disable, hostednet::kScratchQlx);
    // Windows gives the unknown-name answer for a known adapter too when the program lacks the rights.
    if (hostednet::IsUnknownInterfaceLine(off.Line(1))) return RestartOutcome::NoRights;
    if (!off.Completed() || !hostednet::IsInterfaceChangeSuccess(off.Output())) return RestartOutcome::DisableFailed;
  }
  clock_.SleepMs(kRestartPauseMs);
  const hostednet::ConsoleCall on = console_.Run(*enable, hostednet::kScratchQlx);
  if (!on.Completed() || !hostednet::IsInterfaceChangeSuccess(on.Output())) return RestartOutcome::EnableFailed;
  return RestartOutcome::Restarted;
}

}  // namespace qlx::network
