#include "platform/win32/win32_key_digest.h"

#include <windows.h>
#include <bcrypt.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "platform/lower_hex.h"
#include "platform/win32/scoped_handles.h"

namespace qlx::platform::win32 {
namespace {

constexpr ULONG kSha256Bytes = 32;

// Feeds at most this many bytes to one BCryptHashData call, whose length is a 32-bit ULONG.
constexpr std::size_t kLargestChunk = 1u << 30;

[[noreturn]] void Fail(const char* step) { throw std::runtime_error(std::string("SHA-256 through CNG: ") + step); }

ScopedAlgorithm OpenSha256() {
  ScopedAlgorithm provider;
  if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(provider.Receive(), BCRYPT_SHA256_ALGORITHM, nullptr, 0))) {
    Fail("the algorithm provider cannot be opened");
  }
  return provider;
}

ScopedHash CreateHash(const ScopedAlgorithm& provider) {
  ScopedHash hash;
  // Without an object buffer the provider keeps the hash state itself (Windows 7 and later).
  if (!BCRYPT_SUCCESS(BCryptCreateHash(provider.get(), hash.Receive(), nullptr, 0, nullptr, 0, 0))) {
    Fail("a hash cannot be created");
  }
  return hash;
}

}  // namespace

std::string Win32KeyDigest::Sha256Hex(std::string_view bytes) {
  const ScopedAlgorithm provider = OpenSha256();
  const ScopedHash hash = CreateHash(provider);
  // The input is only read; the signature takes a non-const pointer.
  auto* next = reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data()));
  std::size_t left = bytes.size();
  while (left > 0) {
    const std::size_t chunk = std::min(left, kLargestChunk);
    if (!BCRYPT_SUCCESS(BCryptHashData(hash.get(), next, static_cast<ULONG>(chunk), 0))) {
      Fail("the data cannot be hashed");
    }
    next += chunk;
    left -= chunk;
  }
  unsigned char digest[kSha256Bytes];
  if (!BCRYPT_SUCCESS(BCryptFinishHash(hash.get(), digest, kSha256Bytes, 0))) Fail("the hash cannot be finished");
  return LowerHex(digest, kSha256Bytes);
}

}  // namespace qlx::platform::win32
