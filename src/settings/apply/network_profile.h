#pragma once
// The network name and key digest that Apply records in the settings file, and whether the network
// must be configured anew. The key itself is never stored: only its digest.
#include <string>
#include <string_view>

#include "storage/settings_store.h"

namespace qlx::settings {

// What the file held before Apply wrote, so that a failed configuration can put it back.
struct StoredProfile {
  std::string ssid;
  std::string keyDigest;
};

struct ProfileRecord {
  // The name or the key changed, or no configuration from the dialog has succeeded yet.
  bool configure = false;
  StoredProfile previous;
};

// Writes "SSID" when the name differs from it and "Pas" when the digest differs, in that order; a
// write that fails throws storage::SettingsError and the rest is not written.
ProfileRecord RecordProfile(const storage::SettingsStore& store, storage::SettingsWriteBatch& batch,
                            std::string_view name, std::string_view keyDigest);

// Puts back the name and digest from before Apply: the next Apply with the same fields then finds
// them changed and configures again, instead of taking the failed attempt for done.
void RestoreProfile(storage::SettingsWriteBatch& batch, const StoredProfile& previous);

}  // namespace qlx::settings
