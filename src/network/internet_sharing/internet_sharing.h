#pragma once
// Internet sharing with the hosted network: which connection shares its Internet with the devices on
// it. The choice is remembered in the settings file, applied again after every start, and taken off
// the system only when the user chooses "off". The hosted network's adapter is the one ipconfig shows
// with the network's address.
#include <optional>
#include <string>
#include <vector>

#include "text/code_page.h"

namespace qlx::hostednet {
class Console;
}
namespace qlx::platform {
class InternetSharingService;
}
namespace qlx::storage {
class SettingsStore;
}

namespace qlx::network {

// A connection's name, or nothing for "off".
using SharingChoice = std::optional<std::string>;

enum class SharingOutcome {
  Shared,                 // the chosen connection shares its Internet with the hosted network now
  Off,                    // the choice is off and no sharing is set
  Waiting,                // remembered; the network is not running, so it is applied at the next start
  Unavailable,            // the system has no usable sharing manager
  NoRights,               // the system refused: administrator rights needed
  ConnectionNotFound,     // the chosen connection is unknown to the system
  HostedAdapterNotFound,  // no running hosted adapter, or one unknown to the system
  Failed,                 // any other refusal
};

class InternetSharing {
 public:
  // `oemCodePage` is the console's: ipconfig's adapter names are read in it.
  InternetSharing(hostednet::Console& console, platform::InternetSharingService& service,
                  text::CodePage oemCodePage);

  // The remembered choice.
  static SharingChoice StoredChoice(const storage::SettingsStore& settings);

  // The connections that can share their Internet: the wired and wireless ones ipconfig shows, the
  // hosted network's own adapter left out.
  std::vector<std::string> Connections();

  // The user's choice. It is remembered first (a settings file that cannot be written throws
  // storage::SettingsError and nothing else is done); a connection is shared at once while the network
  // runs; "off" removes sharing from the system whether the network runs or not.
  SharingOutcome Choose(storage::SettingsStore& settings, const SharingChoice& choice, bool networkRunning);

  // The connection that shares its Internet now when it is another than `choice`: the system shares
  // one pair at a time, so choosing `choice` would turn that sharing off. Nothing for "off", for the
  // connection already shared, and when none is.
  std::optional<std::string> SharingToReplace(const SharingChoice& choice);

  // After a successful start: the remembered connection shares again (the system forgets the hosted
  // adapter's part when the network stops). With "off" nothing is done.
  SharingOutcome ApplyAfterStart(const storage::SettingsStore& settings);

  // Whether devices on the hosted network get Internet through sharing: the last time the choice was
  // applied it succeeded, and the network has not stopped since.
  bool Active() const { return active_; }
  // The program stopped the network; its adapter's part of the sharing went with it.
  void NetworkStopped() { active_ = false; }

 private:
  SharingOutcome Share(const std::string& connection);

  hostednet::Console& console_;
  platform::InternetSharingService& service_;
  text::CodePage oemCodePage_;
  bool active_ = false;
};

}  // namespace qlx::network
