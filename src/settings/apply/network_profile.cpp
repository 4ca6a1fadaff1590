/*
 * Compares the stored name and key digest with the dialog's, queues a write for each that changed,
 * and keeps the old values so RestoreProfile can queue them back when configuration fails.
 */
#include "settings/apply/network_profile.h"

#include "storage/settings_schema.h"

namespace qlx::settings {

namespace keys = storage::settings;

ProfileRecord RecordProfile(const storage::SettingsStore& store, storage::SettingsWriteBatch& batch,
                            std::string_view name, std::string_view keyDigest) {
  ProfileRecord record;
  record.previous.ssid = store.Read(keys::kSsid);
  if (record.previous.ssid != name) {
    batch.Write(keys::kSsid, name);
    record.configure = true;
  }
  record.previous.keyDigest = store.Read(keys::kPas);
  if (record.previous.keyDigest != keyDigest) {
    batch.Write(keys::kPas, keyDigest);
    record.configure = true;
  }
  // Name and digest unchanged: configure anyway while "Edit" reads false, that is, while no
  // configuration from the dialog has succeeded yet.
  if (!record.configure) record.configure = !store.Read(keys::kEdit);
  return record;
}

void RestoreProfile(storage::SettingsWriteBatch& batch, const StoredProfile& previous) {
  batch.Write(keys::kSsid, previous.ssid);
  batch.Write(keys::kPas, previous.keyDigest);
}

}  // namespace qlx::settings
