/*
 * Remembers which connection shares its Internet with the hosted network, and applies that choice
 * through the platform sharing service. Choose writes the setting first, then removes sharing,
 * waits for the next start, or shares at once. ApplyAfterStart applies the stored connection again
 * after a start. Share looks up the hosted adapter in a fresh ipconfig answer. active_ is true
 * only after a successful Share, and stays true until the next attempt or stop.
 */
#include "network/internet_sharing/internet_sharing.h"

#include <algorithm>

#include "hostednet/console.h"
#include "hostednet/console_commands.h"
#include "hostednet/data_directory.h"
#include "hostednet/readers/ipconfig_output.h"
#include "platform/internet_sharing.h"
#include "storage/settings_schema.h"
#include "storage/settings_store.h"

namespace qlx::network {

namespace {

SharingOutcome OutcomeOf(platform::SharingResult result) {
  switch (result) {
    case platform::SharingResult::Done:
      return SharingOutcome::Shared;
    case platform::SharingResult::Unavailable:
      return SharingOutcome::Unavailable;
    case platform::SharingResult::NoRights:
      return SharingOutcome::NoRights;
    case platform::SharingResult::PublicNotFound:
      return SharingOutcome::ConnectionNotFound;
    case platform::SharingResult::PrivateNotFound:
      return SharingOutcome::HostedAdapterNotFound;
    case platform::SharingResult::Failed:
      // Failed falls out of the switch to the final return.
      break;
  }
  return SharingOutcome::Failed;
}

}  // namespace

InternetSharing::InternetSharing(hostednet::Console& console, platform::InternetSharingService& service,
                                 text::CodePage oemCodePage)
    : console_(console), service_(service), oemCodePage_(oemCodePage) {}

SharingChoice InternetSharing::StoredChoice(const storage::SettingsStore& settings) {
  std::string connection = settings.Read(storage::settings::kSharing);
  // An empty stored text is read as off, which matches Choose writing empty text for off.
  if (connection.empty()) return std::nullopt;
  return connection;
}

std::vector<std::string> InternetSharing::Connections() {
  const hostednet::ConsoleCall ipconfig = console_.Run(hostednet::kIpconfigCommand, hostednet::kScratchQlx);
  std::vector<std::string> names = hostednet::ConnectionNames(ipconfig.Output(), oemCodePage_);
  if (const auto hosted = hostednet::HostedAdapterName(ipconfig.Output(), oemCodePage_)) {
    // The hosted adapter can't share Internet with itself, so it is dropped; if ipconfig shows
    // none, the list stays whole.
    names.erase(std::remove(names.begin(), names.end(), *hosted), names.end());
  }
  return names;
}

SharingOutcome InternetSharing::Choose(storage::SettingsStore& settings, const SharingChoice& choice,
                                       bool networkRunning) {
  {
    // The choice is written in its own scope, before any change to sharing.
    storage::SettingsWriteBatch batch = settings.BeginWrite();
    batch.Write(storage::settings::kSharing, choice.value_or(std::string()));
  }
  if (!choice) {
    active_ = false;
    const platform::SharingResult removed = service_.StopSharing();
    // Done becomes Off rather than Shared; other results map as in OutcomeOf.
    return removed == platform::SharingResult::Done ? SharingOutcome::Off : OutcomeOf(removed);
  }
  if (!networkRunning) {
    active_ = false;
    return SharingOutcome::Waiting;
  }
  return Share(*choice);
}

std::optional<std::string> InternetSharing::SharingToReplace(const SharingChoice& choice) {
  if (!choice) return std::nullopt;
  std::optional<std::string> shared = service_.SharedConnection();
  // For example, choosing "A" while "B" is shared returns "B"; with "A" already shared, it returns
  // nothing.
  if (shared && *shared == *choice) return std::nullopt;
  return shared;
}

SharingOutcome InternetSharing::ApplyAfterStart(const storage::SettingsStore& settings) {
  const SharingChoice choice = StoredChoice(settings);
  // Off here leaves the system untouched, unlike Choose with off.
  if (!choice) return SharingOutcome::Off;
  return Share(*choice);
}

SharingOutcome InternetSharing::Share(const std::string& connection) {
  // It is cleared first, so any early return, such as a missing hosted adapter, leaves sharing
  // reported inactive.
  active_ = false;
  std::optional<std::string> hosted;
  {
    const hostednet::ConsoleCall ipconfig = console_.Run(hostednet::kIpconfigCommand, hostednet::kScratchQlx);
    hosted = hostednet::HostedAdapterName(ipconfig.Output(), oemCodePage_);
  }
  // Without an address on a wireless adapter the network's adapter cannot be told apart.
  if (!hosted) return SharingOutcome::HostedAdapterNotFound;
  const SharingOutcome outcome = OutcomeOf(service_.Share(connection, *hosted));
  active_ = outcome == SharingOutcome::Shared;
  return outcome;
}

}  // namespace qlx::network
