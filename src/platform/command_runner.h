#pragma once
// Runs one console command line through the system's command interpreter and waits for it to end.
// Every query and change the program makes goes through here; the caller then reads the output file.
#include <atomic>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace qlx::platform {

// Set once when the program is shutting down; a command that is still running is then stopped so
// that the exit is not held up by it. The program owns the flag and hands it to every runner.
class TerminationFlag {
 public:
  void Set() noexcept { set_.store(true, std::memory_order_release); }
  bool IsSet() const noexcept { return set_.load(std::memory_order_acquire); }

 private:
  std::atomic<bool> set_{false};
};

enum class CommandOutcome {
  Completed,     // the interpreter ran and ended by itself
  LaunchFailed,  // the interpreter could not be started
  TimedOut,      // the command ran past the runner's bound and was stopped
  Cancelled,     // the program is terminating; the command was stopped or never started
};

// How long one command may run before it is stopped.
inline constexpr std::uint32_t kDefaultCommandTimeoutMs = 30000;

// What the interpreter is asked to run: the command line, redirected into the output file when one
// is named. The name is relative to the working directory, so a data directory with blanks in its
// path needs no quoting here.
inline std::string RedirectedCommandLine(std::string_view commandLine, std::string_view outputName) {
  std::string line(commandLine);
  if (!outputName.empty()) {
    line += " > ";
    line += outputName;
  }
  return line;
}

// The console tools the program runs; each is a program of the system folder.
inline constexpr std::string_view kSystemTools[] = {"netsh", "ipconfig", "arp", "shutdown", "control.exe", "ncpa.cpl"};

// The command line with its program named by its full path in `systemFolder` (which ends in a
// backslash) when it is one of the system's tools, so that the interpreter runs the system's own tool
// and never one of the same name in its working directory or along PATH: "netsh wlan show drivers"
// becomes "\"C:\\Windows\\system32\\netsh.exe\" wlan show drivers". A tool named without an
// extension gets ".exe". Any other command is left as it is.
inline std::string SystemToolCommandLine(std::string_view commandLine, std::string_view systemFolder) {
  const std::string_view program = commandLine.substr(0, commandLine.find(' '));
  if (std::find(std::begin(kSystemTools), std::end(kSystemTools), program) == std::end(kSystemTools)) {
    return std::string(commandLine);
  }
  std::string line = "\"";
  line += systemFolder;
  line += program;
  if (program.find('.') == std::string_view::npos) line += ".exe";
  line += '"';
  line += commandLine.substr(program.size());
  return line;
}

class CommandRunner {
 public:
  virtual ~CommandRunner() = default;

  // Runs "/c " + commandLine + " > " + outputName through the interpreter (no redirection when
  // outputName is empty), with the data directory as working directory, and returns once the command
  // has ended. The command line goes to the interpreter as it is: user text in it must already be
  // escaped. showCommand is the interpreter window's show state; 0 keeps it hidden.
  //
  // Whatever the outcome other than Completed, a named output file is left empty, so a caller that
  // reads it takes its path for unrecognised output and never reads stale or partial output.
  // Callers may ignore the outcome.
  virtual CommandOutcome RunCommand(std::string_view commandLine, std::string_view outputName,
                                    int showCommand) = 0;
};

}  // namespace qlx::platform
