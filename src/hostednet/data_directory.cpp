#include "hostednet/data_directory.h"

#include "platform/file_system.h"

namespace qlx::hostednet {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

std::string ExecutableFolderOf(std::string_view executablePath) {
  const size_t last = executablePath.find_last_of("\\/");
  if (last == std::string_view::npos) return {};
  return std::string(executablePath.substr(0, last + 1));
}

std::string DataDirectoryOf(std::string_view executableFolder) {
  std::string path(executableFolder);
  path.append(kDataFolderName);
  return path;
}

std::string DataFilePath(const platform::FileSystem& files, std::string_view dataDirectory,
                         std::string_view name) {
  while (!name.empty() && IsSeparator(name.front())) name.remove_prefix(1);
  return files.Join(dataDirectory, name);
}

bool EnsureDataDirectory(platform::FileSystem& files, const std::string& dataDirectory) {
  if (!files.DirectoryExists(dataDirectory) && !files.MakeDirectory(dataDirectory)) return false;
  // The scratch files may hold the network key, and the settings steer an elevated program: no other
  // user of the PC reads or changes them. A drive that keeps no access lists (a FAT memory stick)
  // cannot do this; the program still runs from it, as it always has.
  files.KeepFromOtherUsers(dataDirectory);
  return true;
}

}  // namespace qlx::hostednet
