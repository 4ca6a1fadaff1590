#pragma once
// The file operations the program needs, behind an interface so that the portable core runs on Linux
// and tests can inject faults. Paths are UTF-8 text in the platform's own form.
#include <optional>
#include <string>
#include <string_view>

#include "platform/access_rights.h"

namespace qlx::platform {

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The whole file; nullopt when it cannot be opened for reading.
  virtual std::optional<std::string> ReadFile(const std::string& path) = 0;
  // True when the file exists and can be opened for reading right now.
  virtual bool CanOpenForReading(const std::string& path) = 0;
  // Creates or truncates the file and writes the bytes (scratch files). False on any failure.
  virtual bool WriteFile(const std::string& path, std::string_view bytes) = 0;
  // Replaces the file's content in one step: the new text is written beside it and then moved over
  // it, so a crash leaves either the old or the new file, never a torn one. Fails, leaving the file
  // as it was, when the file is read-only (as Windows refuses to replace a read-only file).
  virtual bool ReplaceFileAtomically(const std::string& path, std::string_view bytes) = 0;
  virtual bool FileExists(const std::string& path) = 0;
  virtual bool DirectoryExists(const std::string& path) = 0;
  // Creates one directory level. False when it could not be created (an existing one is success).
  virtual bool MakeDirectory(const std::string& path) = 0;
  // nullopt when the file does not exist.
  virtual std::optional<bool> IsReadOnly(const std::string& path) = 0;
  // Sets or clears the read-only attribute; false when the file does not exist or the change is refused.
  virtual bool SetReadOnly(const std::string& path, bool readOnly) = 0;
  // Lets only administrators and the system reach the folder and what it holds, now and later (on
  // Windows a protected access list that its files inherit; elsewhere the owner alone). False when the
  // system refused, or keeps no access lists there.
  virtual bool KeepFromOtherUsers(const std::string& folder) = 0;
  // The owner and access list of the file or folder; nothing when they cannot be read.
  virtual std::optional<AccessRights> ReadAccessRights(const std::string& path) = 0;
  // The separator between a folder and a name ('\\' on Windows, '/' elsewhere).
  virtual char Separator() const = 0;

  std::string Join(std::string_view folder, std::string_view name) const {
    std::string path(folder);
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path.push_back(Separator());
    path.append(name);
    return path;
  }
};

}  // namespace qlx::platform
