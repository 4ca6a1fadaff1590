// The CNG digest against the same known digests as the libcrypto one of the native build.
#include "platform/win32/win32_key_digest.h"

#include <gtest/gtest.h>

#include "support/sha256_known_digests.h"

namespace qlx::platform::win32 {
namespace {

TEST(Win32KeyDigestTest, MatchesKnownDigests) {
  Win32KeyDigest digest;
  for (const testing::KnownDigest& known : testing::KnownSha256Digests()) {
    SCOPED_TRACE(known.label);
    EXPECT_EQ(digest.Sha256Hex(known.input), known.sha256);
  }
}

}  // namespace
}  // namespace qlx::platform::win32
