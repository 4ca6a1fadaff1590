#pragma once
// An exclusive lock between processes (and threads), held through an open file: the system drops it
// when the holder ends, so a killed command never leaves the state locked.
#include <chrono>
#include <optional>
#include <string>

namespace qlx::hostsim {

class FileLock {
 public:
  // Waits up to `timeout` for the lock on the file at `path` (UTF-8; created when missing).
  static std::optional<FileLock> Acquire(const std::string& path, std::chrono::milliseconds timeout);

  FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileLock& operator=(FileLock&&) = delete;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace qlx::hostsim
