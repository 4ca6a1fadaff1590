#pragma once
// Small console outputs for the reader tests: lines ended with CR LF, as the console writes them.
#include <initializer_list>
#include <string>

namespace qlx::hostednet {

inline std::string Lines(std::initializer_list<std::string> lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\r\n";
  return out;
}

}  // namespace qlx::hostednet
