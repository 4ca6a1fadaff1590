/*
 * Builds root\Program Files\Квиллокс\Data one level at a time, making each parent before its
 * child, and throws std::runtime_error naming the first level that cannot be made.
 */
#include "soak_data_folder.h"

#include <stdexcept>

namespace qlx::soak {

std::string MakeInstallDataFolder(platform::FileSystem& files, const std::string& root) {
  std::string path = root;
  if (!files.MakeDirectory(path)) throw std::runtime_error("cannot make the folder " + path);
  for (const char* level : {"Program Files", "Квиллокс", "Data"}) {
    path = files.Join(path, level);
    if (!files.MakeDirectory(path)) throw std::runtime_error("cannot make the folder " + path);
  }
  return path;
}

}  // namespace qlx::soak
