/*
 * Holds files as a map from path to bytes plus a read-only flag, and folders as a separate set of
 * paths, so nothing ties a file to a folder. Tests seed files with Put and read them back with
 * Content or FileNames, which ignore the faults. The FileSystem overrides consult the public
 * `faults` switches and the access-rights tables, and every write call is counted in
 * writeAttempts_.
 */
#include "support/storage_memory_file_system.h"

namespace qlx::testing {

void StorageMemoryFileSystem::Put(const std::string& path, std::string_view bytes, bool readOnly) {
  // Put overwrites any existing entry and its flag, even a read-only one, and does not count as a
  // write attempt.
  files_[path] = File{std::string(bytes), readOnly};
}

std::optional<std::string> StorageMemoryFileSystem::Content(const std::string& path) const {
  auto it = files_.find(path);
  if (it == files_.end()) return std::nullopt;
  return it->second.bytes;
}

std::set<std::string> StorageMemoryFileSystem::FileNames() const {
  std::set<std::string> names;
  for (const auto& entry : files_) names.insert(entry.first);
  return names;
}

std::optional<std::string> StorageMemoryFileSystem::ReadFile(const std::string& path) {
  if (faults.lockedForReading) return std::nullopt;
  // The lock is checked first, so a locked file reads as missing even when it exists.
  return Content(path);
}

bool StorageMemoryFileSystem::CanOpenForReading(const std::string& path) {
  return !faults.lockedForReading && files_.count(path) != 0;
}

bool StorageMemoryFileSystem::WriteFile(const std::string& path, std::string_view bytes) {
  ++writeAttempts_;
  auto it = files_.find(path);
  // A refused read-only target is left as it was, yet the call is still counted in writeAttempts_.
  if (it != files_.end() && it->second.readOnly) return false;
  // operator[] creates an absent file with readOnly false, so a crashing write to a new path
  // leaves a new file holding half the bytes: 7 bytes give the first 3.
  File& file = files_[path];
  if (faults.crashDuringWrite) {
    file.bytes = bytes.substr(0, bytes.size() / 2);
    return false;
  }
  file.bytes = bytes;
  return true;
}

bool StorageMemoryFileSystem::ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
  ++writeAttempts_;
  auto it = files_.find(path);
  if (it != files_.end() && it->second.readOnly) return false;
  if (faults.crashDuringWrite) {
    // The target stays as it was; the half copy goes to path + ".new~" ("a.ini" gives
    // "a.ini.new~") and replaces any copy left by an earlier crash.
    files_[path + ".new~"] = File{std::string(bytes.substr(0, bytes.size() / 2)), false};
    return false;
  }
  files_[path] = File{std::string(bytes), false};
  return true;
}

bool StorageMemoryFileSystem::FileExists(const std::string& path) { return files_.count(path) != 0; }

bool StorageMemoryFileSystem::DirectoryExists(const std::string& path) { return directories_.count(path) != 0; }

bool StorageMemoryFileSystem::MakeDirectory(const std::string& path) {
  directories_.insert(path);
  return true;
}

std::optional<platform::AccessRights> StorageMemoryFileSystem::ReadAccessRights(const std::string& path) {
  if (unreadableRights.count(path)) return std::nullopt;
  if (const auto it = accessRights.find(path); it != accessRights.end()) return it->second;
  // A path with no entry in accessRights gets this fixed set of rights, built anew on each call.
  return platform::AccessRights{"S-1-5-32-544",
                                std::vector<platform::AccessEntry>{{"S-1-5-18", 0x1f01ff}, {"S-1-5-32-544", 0x1f01ff},
                                                                   {"S-1-5-32-545", 0x1200a9}},
                                "S-1-5-21-1-2-3-500"};
}

bool StorageMemoryFileSystem::KeepFromOtherUsers(const std::string& folder) {
  if (!directories_.count(folder)) return false;
  // The snapshot holds every file in the store, not only those under `folder`, because files are
  // not tied to folders.
  keptFromOtherUsers.push_back({folder, FileNames()});
  return true;
}

std::optional<bool> StorageMemoryFileSystem::IsReadOnly(const std::string& path) {
  auto it = files_.find(path);
  if (it == files_.end()) return std::nullopt;
  return it->second.readOnly;
}

bool StorageMemoryFileSystem::SetReadOnly(const std::string& path, bool readOnly) {
  auto it = files_.find(path);
  // A missing file and a refused change both return false and leave the flag as it was.
  if (it == files_.end() || faults.refuseAttributeChange) return false;
  it->second.readOnly = readOnly;
  return true;
}

}  // namespace qlx::testing
