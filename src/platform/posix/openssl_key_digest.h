#pragma once
#include "platform/key_digest.h"

namespace qlx::platform {

// SHA-256 through OpenSSL's libcrypto, for native runs and tests.
class OpenSslKeyDigest final : public KeyDigest {
 public:
  std::string Sha256Hex(std::string_view bytes) override;
};

}  // namespace qlx::platform
