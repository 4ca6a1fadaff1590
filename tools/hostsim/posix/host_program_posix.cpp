/*
 * Supplies the POSIX side of the host program: its folder, environment lookup, flushed writes to
 * the standard streams, and running ip as a child process. main hands the whole command line to
 * RunHostProgram.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/host_program.h"

namespace qlx::hostsim {

std::string ProgramFolder() {
  std::error_code ec;
  // The executable's folder comes from the /proc link; when the link cannot be read, the current
  // folder "." is used.
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : self.parent_path().string();
}

std::optional<std::string> EnvironmentVariable(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

void WriteStandardOutput(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

void WriteStandardError(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

// Only the simulated Windows DLLs watch the state file.
void AnnounceStateWritten(const std::string&) {}

bool RunIpCommand(const std::vector<std::string>& args, std::string* error) {
  std::vector<std::string> words{"ip"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers refer into words, which must stay alive and unchanged until the spawn returns.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  // posix_spawnp looks ip up on PATH and passes this process's environment on. A failure to spawn,
  // death by a signal or a nonzero exit each becomes false with a short reason.
  if (posix_spawnp(&child, "ip", nullptr, nullptr, argv.data(), environ) != 0) {
    *error = "ip could not be started";
    return false;
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    *error = "ip failed";
    return false;
  }
  return true;
}

}  // namespace qlx::hostsim

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  return qlx::hostsim::RunHostProgram(args);
}
