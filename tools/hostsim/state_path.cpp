/*
 * Picks the state file's path: the variable's value when set and not empty, otherwise
 * hostsim.state in the program's folder, with Unix absolute paths mapped onto drive Z: for
 * Windows.
 */
#include "state_path.h"

namespace qlx::hostsim {

std::string WindowsPathForUnixPath(std::string_view path) {
  // "//server/share" is a network path on Windows, not a Unix one.
  const bool unixAbsolute = !path.empty() && path[0] == '/' && (path.size() == 1 || path[1] != '/');
  if (!unixAbsolute) return std::string(path);
  std::string windows = "Z:";
  for (char c : path) windows += c == '/' ? '\\' : c;
  return windows;
}

std::string StatePath(const std::optional<std::string>& variable, const std::string& programFolder, bool windows) {
  if (variable && !variable->empty()) return windows ? WindowsPathForUnixPath(*variable) : *variable;
  std::string path = programFolder;
  const char separator = windows ? '\\' : '/';
  // A folder already ending in either slash gets no second separator; an empty folder gives the
  // bare file name.
  if (!path.empty() && path.back() != '/' && path.back() != '\\') path += separator;
  return path + kDefaultStateName;
}

}  // namespace qlx::hostsim
