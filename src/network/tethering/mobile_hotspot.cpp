/*
 * Drives Windows' Mobile hotspot through the tethering service, and hands the adapter list,
 * wireless prefix, adapter restart and client IPv4 lookup to the console engine. Evaluate is the
 * hub: it reads the tethering state, settles a still unknown configuration by reading the
 * hotspot's name, updates running_, gives back the no-clients switch-off once the hotspot is seen
 * not running, and probes the Internet. Start holds Windows' switch-off off after a success, and
 * Stop or a later Evaluate gives it back; restoreSwitchOff_ is the state they share. A call's end
 * goes through RefusalOfCallEnd first, and only then is an operation's status turned into a
 * refusal.
 */
#include "network/tethering/mobile_hotspot.h"

#include <cctype>

#include "hostednet/cmd_quote.h"
#include "network/hosted_network.h"
#include "platform/internet_probe.h"
#include "text/console_text.h"

namespace qlx::network {

using platform::HotspotState;
using platform::TetheringCallEnd;

// ClassesMissing yields nothing here, so Start and Configure test for it first and map it to their
// own outcome, while Stop reports nothing for it.
std::optional<HotspotRefusal> RefusalOfCallEnd(TetheringCallEnd end, std::uint32_t capability) {
  switch (end) {
    case TetheringCallEnd::Answered:
    case TetheringCallEnd::ClassesMissing:
      return std::nullopt;
    case TetheringCallEnd::NotShareable:
      // A capability that says "enabled" with the call refused all the same is a plain failure.
      return RefusalOfCapability(capability).value_or(HotspotRefusal::Failed);
    case TetheringCallEnd::NoInternetProfile:
      return HotspotRefusal::NoInternetConnection;
    case TetheringCallEnd::TimedOut:
      return HotspotRefusal::TimedOut;
    case TetheringCallEnd::Failed:
      return HotspotRefusal::Failed;
  }
  // Reached only for a value outside the listed enumerators, which counts as a plain failure.
  return HotspotRefusal::Failed;
}

// The separator is taken from position 2, and every third position (2, 5, 8, 11, 14) must repeat
// it, so mixed separators are refused. For example, "AA-BB-CC-DD-EE-FF" passes with '-' and comes
// out as "aa:bb:cc:dd:ee:ff".
std::optional<std::string> HostedNetworkFormOfMac(std::string_view mac) {
  constexpr size_t kLength = 17;
  if (mac.size() != kLength) return std::nullopt;
  // Prefilled with colons because separator positions are skipped below, so a dash-separated input
  // still comes out colon-separated.
  std::string form(kLength, ':');
  const char separator = mac[2];
  if (separator != ':' && separator != '-') return std::nullopt;
  for (size_t i = 0; i < kLength; ++i) {
    const auto c = static_cast<unsigned char>(mac[i]);
    if (i % 3 == 2) {
      if (c != static_cast<unsigned char>(separator)) return std::nullopt;
      continue;
    }
    if (!std::isxdigit(c)) return std::nullopt;
    form[i] = static_cast<char>(std::tolower(c));
  }
  return form;
}

MobileHotspot::MobileHotspot(platform::TetheringService& tethering, HostedNetwork& consoleTools,
                             platform::InternetProbe& internet)
    : tethering_(tethering), consoleTools_(consoleTools), internetProbe_(internet) {}

NetworkStatus MobileHotspot::StartUp(bool checkName) {
  // Without a name check the stored configuration is trusted; with one it stays Unknown until
  // Evaluate reads the name.
  configuration_ = checkName ? Configuration::Unknown : Configuration::Configured;
  return Evaluate();
}

void MobileHotspot::CheckName() {
  const platform::HotspotSettingsReading reading = tethering_.ReadSettings();
  // No answer: asked again at the next evaluation.
  if (reading.end != TetheringCallEnd::Answered) return;
  // Any name without the prefix, including one Windows chose, counts as NotConfigured, so Start
  // refuses until Configure runs.
  configuration_ = text::StartsWith(reading.settings.ssid, hostednet::kNetworkNamePrefix) ? Configuration::Configured
                                                                                          : Configuration::NotConfigured;
}

void MobileHotspot::EndStartUp() { consoleTools_.EndStartUp(); }

NetworkStatus MobileHotspot::Evaluate() {
  const platform::TetheringReading reading = tethering_.Read();
  if (reading.end == TetheringCallEnd::Answered) {
    // The name is read only after an answered state read; otherwise the configuration stays
    // Unknown for the next evaluation.
    if (configuration_ == Configuration::Unknown) CheckName();
    // Between on and off the hotspot keeps what it was last seen as.
    if (reading.state != HotspotState::InTransition) running_ = reading.state == HotspotState::On;
  } else {
    // Any unanswered read counts as not running. A first answer that is InTransition leaves
    // running_ empty, which reports as false.
    running_ = false;
  }
  // The hotspot may go off without this program stopping it, so the owed setting is given back as
  // soon as an evaluation sees it not running.
  if (!running_.value_or(false) && restoreSwitchOff_) RestoreSwitchOff();
  internet_ = internetProbe_.IsInternetReachable();
  return {running_.value_or(false), internet_};
}

StartResult MobileHotspot::Start() {
  if (configuration_ == Configuration::NotConfigured) return StartOutcome::NotConfigured;
  if (Evaluate().running) return StartOutcome::AlreadyRunning;
  // Evaluate may have read the name for the first time, so the configuration is checked again.
  if (configuration_ == Configuration::NotConfigured) return StartOutcome::NotConfigured;
  const platform::TetheringOperation start = tethering_.Start();
  if (start.end == TetheringCallEnd::ClassesMissing) return StartOutcome::DriverUnsupported;
  if (const auto refusal = RefusalOfCallEnd(start.end, start.capability)) return *refusal;
  if (const auto refusal = RefusalOfOperationStatus(start.status)) return *refusal;
  // Marked running at once, without waiting for the next evaluation.
  running_ = true;
  HoldOffSwitchOff();
  return StartOutcome::Started;
}

std::optional<HotspotRefusal> MobileHotspot::Stop() {
  const platform::TetheringOperation stop = tethering_.Stop();
  std::optional<HotspotRefusal> refusal = RefusalOfCallEnd(stop.end, stop.capability);
  // The status is read only for an answered call; for ClassesMissing there is neither a refusal
  // nor a status, so Stop reports nothing.
  if (!refusal && stop.end == TetheringCallEnd::Answered) refusal = RefusalOfOperationStatus(stop.status);
  // The setting is given back only after an accepted stop; after a refusal the hotspot may still
  // be on.
  if (!refusal && restoreSwitchOff_) RestoreSwitchOff();
  return refusal;
}

ConfigureResult MobileHotspot::Configure(std::string_view name, std::string_view key) {
  platform::HotspotSettings settings;
  settings.ssid = std::string(hostednet::kNetworkNamePrefix) + std::string(name);
  settings.passphrase = std::string(key);
  const platform::TetheringOperation configure = tethering_.Configure(settings);
  // Without the API no settings can be stored, so this is a plain failure, unlike Start's
  // DriverUnsupported.
  if (configure.end == TetheringCallEnd::ClassesMissing) return ConfigureOutcome::Failed;
  if (const auto refusal = RefusalOfCallEnd(configure.end, configure.capability)) return *refusal;
  // The stored name now carries the prefix, so a later CheckName would agree.
  configuration_ = Configuration::Configured;
  return ConfigureOutcome::Configured;
}

std::optional<NetworkProfile> MobileHotspot::ReadProfile() {
  const platform::HotspotSettingsReading reading = tethering_.ReadSettings();
  // A name Windows gave (or the user in Windows' settings) is none of the program's: the dialog
  // starts empty, as for a hosted network never configured.
  if (reading.end != TetheringCallEnd::Answered ||
      !text::StartsWith(reading.settings.ssid, hostednet::kNetworkNamePrefix)) {
    return std::nullopt;
  }
  std::string_view name = reading.settings.ssid;
  // The dialog edits the part after the program's prefix.
  name.remove_prefix(hostednet::kNetworkNamePrefix.size());
  return NetworkProfile{std::string(name), reading.settings.passphrase};
}

std::optional<std::vector<std::string>> MobileHotspot::ClientMacs() {
  const platform::TetheringReading reading = tethering_.Read();
  if (reading.end != TetheringCallEnd::Answered) return std::nullopt;
  std::vector<std::string> macs;
  // A hotspot that is not On has no clients: an empty list, not an unknown one.
  if (reading.state != HotspotState::On) return macs;
  for (const platform::TetheringClient& client : reading.clients) {
    // A client without a readable address cannot be told apart from another: no answer at all, as
    // for a console answer cut off inside its list.
    std::optional<std::string> mac = HostedNetworkFormOfMac(client.macAddress);
    if (!mac) return std::nullopt;
    macs.push_back(std::move(*mac));
  }
  return macs;
}

ClientCountReading MobileHotspot::CountClients() {
  const platform::TetheringReading reading = tethering_.Read();
  ClientCountReading count;
  count.answered = reading.end == TetheringCallEnd::Answered;
  count.running = reading.state == HotspotState::On;
  // Clients is set only for an answered read: 0 while the hotspot is not On, otherwise the size of
  // the reported client list.
  if (count.answered) count.clients = count.running ? static_cast<int>(reading.clients.size()) : 0;
  return count;
}

ClientAddresses MobileHotspot::ClientIpv4Addresses(const std::vector<std::string>& macs,
                                                   std::string_view hostedPrefix) {
  return consoleTools_.ClientIpv4Addresses(macs, hostedPrefix);
}

std::string MobileHotspot::WirelessPrefix() { return consoleTools_.WirelessPrefix(); }

AdapterList MobileHotspot::Adapters(bool startUp) { return consoleTools_.Adapters(startUp); }

RestartOutcome MobileHotspot::RestartAdapter(std::string_view adapterName) {
  return consoleTools_.RestartAdapter(adapterName);
}

void MobileHotspot::HoldOffSwitchOff() {
  // Already held: no second read or write of Windows' setting.
  if (restoreSwitchOff_) return;
  const std::optional<bool> enabled = tethering_.NoClientsTimeoutEnabled();
  // A debt arises only from a timeout that reads as on and that Windows agreed to turn off. An
  // unknown or off setting is left alone, so RestoreSwitchOff never turns on a timeout the user
  // had off.
  if (enabled.value_or(false) && tethering_.SetNoClientsTimeout(false)) restoreSwitchOff_ = true;
}

void MobileHotspot::RestoreSwitchOff() {
  // Owed once: where Windows refuses it now, nothing more can be done for it.
  restoreSwitchOff_ = false;
  tethering_.SetNoClientsTimeout(true);
}

}  // namespace qlx::network
