#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/host_program.h"

namespace qlx::hostsim {

std::string ProgramFolder() {
  std::error_code ec;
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

}  // namespace qlx::hostsim

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  return qlx::hostsim::RunHostProgram(args);
}
