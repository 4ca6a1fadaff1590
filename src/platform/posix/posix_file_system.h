#pragma once
#include "platform/file_system.h"

namespace qlx::platform {

// Linux file operations with Windows' rules where the program relies on them: a file without write
// permission counts as read-only and is never written or replaced, even by root.
class PosixFileSystem final : public FileSystem {
 public:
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
  std::optional<AccessRights> ReadAccessRights(const std::string& path) override;
  char Separator() const override { return '/'; }
};

}  // namespace qlx::platform
