/*
 * Checks that OpenSslKeyDigest::Sha256Hex gives, for each input in the shared known-digest list,
 * that entry's expected hex text.
 */
#include "platform/posix/openssl_key_digest.h"

#include <gtest/gtest.h>

#include "support/sha256_known_digests.h"

namespace qlx::platform {
namespace {

TEST(OpenSslKeyDigestTest, MatchesKnownDigests) {
  OpenSslKeyDigest digest;
  for (const testing::KnownDigest& known : testing::KnownSha256Digests()) {
    SCOPED_TRACE(known.label);
    EXPECT_EQ(digest.Sha256Hex(known.input), known.sha256);
  }
}

}  // namespace
}  // namespace qlx::platform
