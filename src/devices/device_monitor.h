#pragma once
// The connected devices as the monitor follows them. One pass asks the access point for its client
// list (which decides which devices exist and in which order) and for their addresses, and
// the settings file for their names, and returns the rows with what the user is to be told. Between
// passes it keeps the counts, the hosted adapter's address prefix and the row the user selected.
#include <optional>
#include <string>
#include <vector>

#include "devices/device_row.h"
#include "texts/language.h"

namespace qlx::network {
class AccessPoint;
}
namespace qlx::storage {
class SettingsStore;
}

namespace qlx::devices {

// How a pass is to run, as the windows stand.
struct PassOptions {
  bool scanAddresses = true;  // read the clients' addresses (skipped while nobody looks at them)
  bool checkAddresses = true; // judge every address against the hosted subnet
  bool internet = false;      // the last evaluation found the Internet reachable
  ui::Language language = ui::Language::Russian;
};

struct DevicePass {
  // The status answer gave a client count and named that many clients; without both the list stays
  // as it is.
  bool answered = false;
  std::vector<DeviceRow> rows;
  // Rows without an address kept coming: the user is to check the adapter's settings.
  bool warnAdapterSettings = false;
};

// What a change of the client count between two normal polls tells the user.
struct CountChange {
  std::optional<std::string> newDeviceTitle;  // a device joined: the balloon's title
  std::optional<std::string> sound;           // the system sound to play
};

class DeviceMonitor {
 public:
  explicit DeviceMonitor(network::AccessPoint& network);

  DevicePass Pass(const storage::SettingsStore& settings, const PassOptions& options);
  // Compares the last pass's count with the one before, then keeps it as the one to compare with.
  CountChange TakeCountChange(bool popupShown, bool soundOn, bool minimizedToTray, ui::Language language);

  int ClientCount() const { return clientCount_; }
  std::optional<int> PreviousCount() const { return previousCount_; }
  // Nothing to compare with at the next poll (after a start or a restore).
  void ForgetPreviousCount() { previousCount_.reset(); }
  // The count the next poll compares with (a run that carries on from an earlier count).
  void SetPreviousCount(int count) { previousCount_ = count; }
  const std::string& HostedPrefix() const { return hostedPrefix_; }
  void RefreshHostedPrefix();
  int AddressMismatchCount() const { return mismatchCount_; }
  // The stored name of the pass's last device, nothing when it has none: the newest client is last.
  const std::optional<std::string>& LastDeviceName() const { return lastDeviceName_; }

  // The row the user selected, by the name it shows; found again after every rebuild.
  const std::string& SelectedKey() const { return selectedKey_; }
  void Select(std::string key) { selectedKey_ = std::move(key); }
  void ClearSelection() { selectedKey_.clear(); }

  // A new run of the monitor: nothing selected, no counts, no mismatches.
  void Reset();

 private:
  void CheckAddress(DeviceRow& row, int clientCount, const PassOptions& options, DevicePass& pass);

  network::AccessPoint& network_;
  int clientCount_ = 0;
  std::optional<int> previousCount_;
  std::string hostedPrefix_;
  int mismatchCount_ = 0;
  std::optional<std::string> lastDeviceName_;
  std::string selectedKey_;
};

}  // namespace qlx::devices
