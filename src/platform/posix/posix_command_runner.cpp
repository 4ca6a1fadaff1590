#include "platform/posix/posix_command_runner.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <thread>

extern char** environ;

namespace qlx::platform {
namespace {

// The flag is looked at at least this often while a command runs.
constexpr std::int64_t kWaitSliceMs = 100;
// Grandchildren of a killed shell normally vanish at once; this only guards against a stuck one.
constexpr std::int64_t kStopWaitMs = 1000;

std::int64_t MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

// A descriptor that becomes readable when the process ends, where the kernel offers one; -1 otherwise.
int OpenProcessDescriptor(pid_t pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  return -1;
#endif
}

bool Reaped(pid_t pid) {
  int status = 0;
  pid_t got;
  do {
    got = ::waitpid(pid, &status, WNOHANG);
  } while (got < 0 && errno == EINTR);
  return got == pid || (got < 0 && errno == ECHILD);
}

void ReapBlocking(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

enum class WaitEnd { Ended, TimedOut, Terminating };

WaitEnd WaitForProcess(pid_t pid, std::uint32_t timeoutMs, const TerminationFlag& terminating) {
  const auto start = std::chrono::steady_clock::now();
  const int descriptor = OpenProcessDescriptor(pid);
  WaitEnd end;
  for (;;) {
    if (Reaped(pid)) {
      end = WaitEnd::Ended;
      break;
    }
    if (terminating.IsSet()) {
      end = WaitEnd::Terminating;
      break;
    }
    const std::int64_t elapsed = MsSince(start);
    if (elapsed >= static_cast<std::int64_t>(timeoutMs)) {
      end = WaitEnd::TimedOut;
      break;
    }
    const std::int64_t slice = std::min<std::int64_t>(kWaitSliceMs, timeoutMs - elapsed);
    if (descriptor >= 0) {
      pollfd watch{descriptor, POLLIN, 0};
      ::poll(&watch, 1, static_cast<int>(slice));
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::min<std::int64_t>(slice, 5)));
    }
  }
  if (descriptor >= 0) ::close(descriptor);
  return end;
}

// True while a process of the group is still running. Killed processes whose parent has not yet
// collected them only linger as entries and can write nothing, so they do not count. Where /proc is
// missing, nothing is known and nothing is waited for.
bool GroupHasRunningMembers(pid_t group) {
  DIR* processes = ::opendir("/proc");
  if (!processes) return false;
  bool running = false;
  while (const dirent* entry = ::readdir(processes)) {
    if (entry->d_name[0] < '1' || entry->d_name[0] > '9') continue;
    const std::string path = std::string("/proc/") + entry->d_name + "/stat";
    std::FILE* stat = std::fopen(path.c_str(), "r");
    if (!stat) continue;
    char line[512];
    const bool read = std::fgets(line, sizeof line, stat) != nullptr;
    std::fclose(stat);
    if (!read) continue;
    // "pid (name) state ppid pgrp ...": the name may hold anything, so parse from its last ')'.
    const char* afterName = std::strrchr(line, ')');
    char state = 0;
    long parent = 0;
    long memberGroup = 0;
    if (afterName && std::sscanf(afterName + 1, " %c %ld %ld", &state, &parent, &memberGroup) == 3 &&
        memberGroup == group && state != 'Z' && state != 'X') {
      running = true;
      break;
    }
  }
  ::closedir(processes);
  return running;
}

void StopGroup(pid_t pid) {
  ::kill(-pid, SIGKILL);
  ReapBlocking(pid);
  // The output file is emptied afterwards; the rest of the group must be gone first, or a last write
  // could land after the truncation.
  const auto start = std::chrono::steady_clock::now();
  while (GroupHasRunningMembers(pid) && MsSince(start) < kStopWaitMs) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace

PosixCommandRunner::PosixCommandRunner(std::string dataDirectory, const TerminationFlag& terminating)
    : dataDirectory_(std::move(dataDirectory)), terminating_(terminating) {}

CommandOutcome PosixCommandRunner::RunCommand(std::string_view commandLine, std::string_view outputName,
                                              int /*showCommand*/) {
  try {
    return Run(commandLine, outputName);
  } catch (const std::bad_alloc&) {
    // Building the script and the output path are all that allocate; a native test then sees the
    // failure as a launch failure.
    return CommandOutcome::LaunchFailed;
  }
}

CommandOutcome PosixCommandRunner::Run(std::string_view commandLine, std::string_view outputName) {
  if (terminating_.IsSet()) {
    EmptyOutputFile(outputName);
    return CommandOutcome::Cancelled;
  }
  // Everything the child needs is prepared before the fork: after it, only async-signal-safe calls.
  const std::string script = RedirectedCommandLine(commandLine, outputName);
  const char* argv[] = {shellPath_.c_str(), "-c", script.c_str(), nullptr};

  // The child reports a failed chdir or exec through this pipe; it closes unread when exec succeeds.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) {
    EmptyOutputFile(outputName);
    return CommandOutcome::LaunchFailed;
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setpgid(0, 0);
    if (::chdir(dataDirectory_.c_str()) == 0) ::execve(argv[0], const_cast<char* const*>(argv), environ);
    const int error = errno;
    ssize_t ignored = ::write(report[1], &error, sizeof error);
    (void)ignored;
    ::_exit(127);
  }
  ::close(report[1]);
  if (pid < 0) {
    ::close(report[0]);
    EmptyOutputFile(outputName);
    return CommandOutcome::LaunchFailed;
  }
  // Also set from this side, so the group exists before anything below could signal it.
  ::setpgid(pid, pid);
  int childError = 0;
  ssize_t got;
  do {
    got = ::read(report[0], &childError, sizeof childError);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  if (got == static_cast<ssize_t>(sizeof childError)) {
    ReapBlocking(pid);
    EmptyOutputFile(outputName);
    return CommandOutcome::LaunchFailed;
  }

  const WaitEnd end = WaitForProcess(pid, timeoutMs_, terminating_);
  if (end == WaitEnd::Ended) return CommandOutcome::Completed;
  StopGroup(pid);
  EmptyOutputFile(outputName);
  return end == WaitEnd::TimedOut ? CommandOutcome::TimedOut : CommandOutcome::Cancelled;
}

void PosixCommandRunner::EmptyOutputFile(std::string_view outputName) const {
  if (outputName.empty()) return;
  std::string path = dataDirectory_;
  if (!path.empty() && path.back() != '/') path.push_back('/');
  path.append(outputName);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) ::close(fd);
}

}  // namespace qlx::platform
