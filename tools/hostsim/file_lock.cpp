#include "file_lock.h"

#include <filesystem>
#include <thread>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include "utf8_path.h"

namespace qlx::hostsim {

namespace {

// One attempt; the descriptor holding the lock, or -1.
int TryLock(const std::filesystem::path& path) {
#ifdef _WIN32
  // Opening with no sharing is the lock: a second open fails until the first handle is closed.
  int fd = -1;
  if (_wsopen_s(&fd, path.c_str(), _O_RDWR | _O_CREAT | _O_BINARY | _O_NOINHERIT, _SH_DENYRW,
                _S_IREAD | _S_IWRITE) != 0) {
    return -1;
  }
  return fd;
#else
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  // flock belongs to the open file, so two threads of one process exclude each other as well.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
#endif
}

}  // namespace

std::optional<FileLock> FileLock::Acquire(const std::string& path, std::chrono::milliseconds timeout) {
  const std::filesystem::path lockPath = Utf8Path(path);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const int fd = TryLock(lockPath);
    if (fd >= 0) return FileLock(fd);
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

FileLock::~FileLock() {
  if (fd_ < 0) return;
#ifdef _WIN32
  _close(fd_);
#else
  ::close(fd_);  // closing the only descriptor of the open file releases its flock
#endif
}

}  // namespace qlx::hostsim
