#pragma once
// Who may do what to a file or folder, as its owner and access list say. Accounts and groups are
// security identifiers in their text form ("S-1-5-32-544" for the administrators).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qlx::platform {

struct AccessEntry {
  // The account or group the entry names; empty when the entry is of a kind that names none plainly.
  std::string account;
  std::uint32_t rights = 0;  // the access mask
  bool allows = true;        // false: the entry denies those rights
  // Passed on to what a folder holds without applying to the folder itself.
  bool inheritOnly = false;
};

struct AccessRights {
  std::string owner;
  // In order; nothing when the object has no access list at all, which lets everyone do everything.
  std::optional<std::vector<AccessEntry>> entries;
  // The account the asking program runs as.
  std::string runningAccount;
};

}  // namespace qlx::platform
