#pragma once
#include "platform/key_digest.h"

namespace qlx::platform::win32 {

// SHA-256 through the system's CNG provider. The provider is opened for each digest: the program
// digests a key only when the user saves one.
class Win32KeyDigest final : public platform::KeyDigest {
 public:
  std::string Sha256Hex(std::string_view bytes) override;
};

}  // namespace qlx::platform::win32
