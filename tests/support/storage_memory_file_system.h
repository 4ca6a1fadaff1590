#pragma once
// A FileSystem held in memory, with Windows' rules for read-only files and switches that make chosen
// operations fail the way a lock, a refused attribute change or a crash in the middle of a write would.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace qlx::testing {

class StorageMemoryFileSystem final : public platform::FileSystem {
 public:
  struct Faults {
    bool lockedForReading = false;       // existing files cannot be opened for reading
    bool refuseAttributeChange = false;  // SetReadOnly is refused
    // The process dies half way through the next writes: WriteFile leaves the file cut short;
    // ReplaceFileAtomically leaves a half-written file beside the target and the target untouched.
    bool crashDuringWrite = false;
  };

  Faults faults;

  void Put(const std::string& path, std::string_view bytes, bool readOnly = false);
  // The file's bytes; nullopt when it does not exist. Not affected by the faults.
  std::optional<std::string> Content(const std::string& path) const;
  std::set<std::string> FileNames() const;
  // The folders kept from other users, each with the files it held at that moment.
  struct KeptFolder {
    std::string folder;
    std::set<std::string> filesThen;
    bool operator==(const KeptFolder&) const = default;
  };
  std::vector<KeptFolder> keptFromOtherUsers;
  // Owners and access lists by path. A path without one belongs to the administrators, who alone may
  // change it, as under Program Files; a path in `unreadableRights` has none that can be read.
  std::map<std::string, platform::AccessRights> accessRights;
  std::set<std::string> unreadableRights;
  // Calls of WriteFile and ReplaceFileAtomically, successful or not.
  int writeAttempts() const { return writeAttempts_; }

  std::optional<std::string> ReadFile(const std::string& path) override;
  bool CanOpenForReading(const std::string& path) override;
  bool WriteFile(const std::string& path, std::string_view bytes) override;
  bool ReplaceFileAtomically(const std::string& path, std::string_view bytes) override;
  bool FileExists(const std::string& path) override;
  bool DirectoryExists(const std::string& path) override;
  bool MakeDirectory(const std::string& path) override;
  std::optional<bool> IsReadOnly(const std::string& path) override;
  bool SetReadOnly(const std::string& path, bool readOnly) override;
  bool KeepFromOtherUsers(const std::string& folder) override;
  std::optional<platform::AccessRights> ReadAccessRights(const std::string& path) override;
  char Separator() const override { return '/'; }

 private:
  struct File {
    std::string bytes;
    bool readOnly = false;
  };
  std::map<std::string, File> files_;
  std::set<std::string> directories_;
  int writeAttempts_ = 0;
};

}  // namespace qlx::testing
