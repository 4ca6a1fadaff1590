#pragma once
// File paths are UTF-8 text inside the simulator; the standard library wants them as paths.
#include <filesystem>
#include <string>
#include <string_view>

namespace qlx::hostsim {

inline std::filesystem::path Utf8Path(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string PathUtf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace qlx::hostsim
