/*
 * Hashes the bytes in one EVP_Digest call, which fills the digest and its length; those bytes
 * become lower-case hex, and any failure throws.
 */
#include "platform/posix/openssl_key_digest.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "platform/lower_hex.h"

namespace qlx::platform {

std::string OpenSslKeyDigest::Sha256Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 through libcrypto failed");
  }
  return LowerHex(digest, length);
}

}  // namespace qlx::platform
