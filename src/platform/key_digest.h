#pragma once
// The one-way digest of the network key that the settings file keeps instead of the key itself.
#include <string>
#include <string_view>

namespace qlx::platform {

class KeyDigest {
 public:
  virtual ~KeyDigest() = default;
  // SHA-256 of the bytes, as 64 lower-case hexadecimal digits. Throws std::runtime_error when the
  // system's cryptography cannot be used.
  virtual std::string Sha256Hex(std::string_view bytes) = 0;
};

}  // namespace qlx::platform
