#pragma once
// The state file shared by every simulated command. Each access holds an exclusive lock on a file
// beside it ("<state>.lock") for the whole read-change-write, and the new text replaces the old one
// in one rename, so commands started at the same moment never lose or tear each other's changes.
#include <chrono>
#include <functional>
#include <string>

#include "host_state.h"

namespace qlx::hostsim {

class StateFile {
 public:
  // `path` is UTF-8. A missing file reads as the Russian default state.
  explicit StateFile(std::string path, std::chrono::milliseconds lockTimeout = std::chrono::seconds(10))
      : path_(std::move(path)), lockTimeout_(lockTimeout) {}

  // Reads the state, lets `change` work on it and writes it back when `change` returns true. False,
  // with the reason in *error, when the lock, the file or its text cannot be had; the file is then
  // left as it was. With `startOverWhenDamaged` a file whose text cannot be read counts as the
  // default state (for a reset, which must repair a damaged file).
  bool Update(const std::function<bool(HostState&)>& change, std::string* error, bool startOverWhenDamaged = false);

  // Reads the state under the lock without writing it.
  bool Read(HostState* state, std::string* error);

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::chrono::milliseconds lockTimeout_;
};

}  // namespace qlx::hostsim
