#pragma once
// What the byte-writing helper program writes to its standard output: every byte value once, line
// ends of both kinds, and a Russian console word in code page 866.
#include <string>

namespace qlx::testing {

inline std::string EmittedBytes() {
  std::string bytes;
  for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
  bytes += "\r\nsecond line\nthird\r\n";
  bytes += "\x87\xa0\xaf\xe3\xe9\xa5\xad\xae\r\n";
  return bytes;
}

}  // namespace qlx::testing
