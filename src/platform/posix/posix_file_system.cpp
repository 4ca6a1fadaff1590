/*
 * POSIX versions of the file operations, for native runs and tests. The read-only attribute is the
 * owner's write bit: IsReadOnly reads it, SetReadOnly changes it, and both writing methods check
 * it before opening. Reads go on until end of file, writes until every byte is out, and both retry
 * calls a signal interrupted. The access list is built from the mode bits.
 */
#include "platform/posix/posix_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace qlx::platform {
namespace {

constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

// A write may take only part of the bytes, so the rest is written until none remain; an
// interruption by a signal is retried, and any other error fails.
bool WriteAllTo(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

std::optional<std::string> PosixFileSystem::ReadFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string content;
  char buffer[8192];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    content.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  return content;
}

bool PosixFileSystem::CanOpenForReading(const std::string& path) {
  struct stat info {};
  // open also accepts a directory for reading, so only a regular file answers true.
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool PosixFileSystem::WriteFile(const std::string& path, std::string_view bytes) {
  // Checked before opening, because a privileged process could still open a file whose write bits
  // are clear; a file marked read-only is thus always refused.
  if (IsReadOnly(path).value_or(false)) return false;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteAllTo(fd, bytes);
  return ::close(fd) == 0 && ok;
}

bool PosixFileSystem::ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
  if (IsReadOnly(path).value_or(false)) return false;
  const std::string temp = path + ".new~";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // fsync comes before the rename, so the content is on disk before it takes the file's name; a
  // failed close also counts as failure.
  bool ok = WriteAllTo(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  // rename replaces the file in one step; on any failure the temporary file is removed and the
  // original stays as it was.
  if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

bool PosixFileSystem::FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool PosixFileSystem::DirectoryExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool PosixFileSystem::MakeDirectory(const std::string& path) {
  // An existing entry counts as success only when it is a directory; a file of that name fails.
  return ::mkdir(path.c_str(), 0755) == 0 || (errno == EEXIST && DirectoryExists(path));
}

std::optional<bool> PosixFileSystem::IsReadOnly(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return (info.st_mode & S_IWUSR) == 0;
}

bool PosixFileSystem::SetReadOnly(const std::string& path, bool readOnly) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  mode_t mode = info.st_mode & 07777;
  // Only the permission bits are kept. Marking read-only clears every write bit, and clearing it
  // restores only the owner's: 0664 becomes 0444, then 0644.
  mode = readOnly ? (mode & ~kWriteBits) : (mode | S_IWUSR);
  return ::chmod(path.c_str(), mode) == 0;
}

bool PosixFileSystem::KeepFromOtherUsers(const std::string& folder) { return ::chmod(folder.c_str(), 0700) == 0; }

// The mode bits as an access list: the owner, the group and everyone else, each allowed to change the
// object when it has write permission. Users are named "uid:<n>", groups "gid:<n>", everyone else by
// the identifier Windows gives everyone.
std::optional<AccessRights> PosixFileSystem::ReadAccessRights(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  constexpr std::uint32_t kChange = 0x0002 | 0x0004 | 0x0040 | 0x0001'0000;
  constexpr std::uint32_t kRead = 0x0001 | 0x0020;
  // An entry gets kChange only when its write bit is set: mode 0644 gives the owner reading and
  // changing, and the group and everyone else reading only.
  const auto rightsOf = [](bool write) { return write ? kRead | kChange : kRead; };
  AccessRights rights;
  rights.owner = "uid:" + std::to_string(status.st_uid);
  rights.runningAccount = "uid:" + std::to_string(::getuid());
  rights.entries = std::vector<AccessEntry>{
      {rights.owner, rightsOf((status.st_mode & S_IWUSR) != 0)},
      {"gid:" + std::to_string(status.st_gid), rightsOf((status.st_mode & S_IWGRP) != 0)},
      {"S-1-1-0", rightsOf((status.st_mode & S_IWOTH) != 0)},
  };
  return rights;
}

}  // namespace qlx::platform
