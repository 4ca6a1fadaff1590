/*
 * Creates a folder under the system temp directory for each TempDir and removes it with its
 * contents in the destructor. Before removal, owner write permission is added to everything below
 * the folder so that read-only files do not stop it.
 */
#include "support/temp_dir.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace qlx::testing {
namespace {

void MakeWritable(const std::filesystem::path& root) {
  std::error_code ec;
  // Read-only files are part of what the tests create; make them removable first.
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // The `add` option keeps the other permission bits; errors are ignored, and the loop ends at
    // the first one.
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, ec);
  }
}

}  // namespace

TempDir::TempDir() {
  static std::atomic<unsigned> counter{0};
  // The steady-clock count together with a per-process counter keeps two TempDirs made on the same
  // tick apart.
  auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("qlx-test-" + std::to_string(stamp) + "-" + std::to_string(counter++));
  // Without an error_code this throws when the folder cannot be made, so the constructor fails
  // too.
  std::filesystem::create_directories(dir);
  path_ = dir.string();
}

TempDir::~TempDir() {
  std::error_code ec;
  MakeWritable(path_);
  // The error_code overload keeps the destructor from throwing; anything it cannot remove stays
  // behind.
  std::filesystem::remove_all(path_, ec);
}

std::string TempDir::File(const std::string& name) const {
  return (std::filesystem::path(path_) / name).string();
}

}  // namespace qlx::testing
