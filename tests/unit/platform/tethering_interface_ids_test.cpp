// The identifiers of the tethering API's generic instances, derived from their signatures by the rule
// WinRT uses: SHA-1 over the parameterised-interface namespace and the signature, as a version 5 UUID.
#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tethering_interface_ids.h"

namespace qlx::platform::tethering {
namespace {

// 11f47ad5-7b73-42c0-abae-878b1e16adee, in the byte order the rule hashes it (each field big-endian).
constexpr unsigned char kParameterisedNamespace[16] = {0x11, 0xf4, 0x7a, 0xd5, 0x7b, 0x73, 0x42, 0xc0,
                                                       0xab, 0xae, 0x87, 0x8b, 0x1e, 0x16, 0xad, 0xee};

InterfaceId DerivedId(std::string_view signature) {
  std::vector<unsigned char> input(std::begin(kParameterisedNamespace), std::end(kParameterisedNamespace));
  input.insert(input.end(), signature.begin(), signature.end());
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(input.data(), input.size(), digest);
  InterfaceId id{};
  id.data1 = (std::uint32_t{digest[0]} << 24) | (std::uint32_t{digest[1]} << 16) | (std::uint32_t{digest[2]} << 8) |
             digest[3];
  id.data2 = static_cast<std::uint16_t>((digest[4] << 8) | digest[5]);
  // The version (5) in the top four bits of the third field, the variant bits of RFC 4122 in the
  // fourth.
  id.data3 = static_cast<std::uint16_t>((((digest[6] << 8) | digest[7]) & 0x0FFF) | 0x5000);
  for (int i = 0; i < 8; ++i) id.data4[i] = digest[8 + i];
  id.data4[0] = static_cast<std::uint8_t>((id.data4[0] & 0x3F) | 0x80);
  return id;
}

std::string Text(const InterfaceId& id) {
  char text[40];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", id.data1, id.data2, id.data3,
                id.data4[0], id.data4[1], id.data4[2], id.data4[3], id.data4[4], id.data4[5], id.data4[6], id.data4[7]);
  return text;
}

TEST(TetheringInterfaceIds, TheRuleGivesAKnownInstance) {
  // IAsyncOperation<boolean>, whose identifier the system's own headers carry.
  EXPECT_EQ(Text(DerivedId("pinterface({9fc2b0bb-e446-44e2-aa61-9cab8f636af2};b1)")),
            "cdb5efb3-5788-509d-9be1-71ccb8a3362a");
}

TEST(TetheringInterfaceIds, EveryGenericInstanceIsTheOneItsSignatureGives) {
  for (const GenericInstance& instance : kGenericInstances) {
    SCOPED_TRACE(instance.signature);
    EXPECT_EQ(Text(instance.id), Text(DerivedId(instance.signature)));
  }
}

// Each generic instance's signature names its argument by the identifier the table gives that
// argument's interface, so a typo in either shows.
TEST(TetheringInterfaceIds, SignaturesNameTheTablesInterfaces) {
  struct Case {
    const GenericInstance& instance;
    const InterfaceId& argument;
  };
  const Case cases[] = {
      {kAsyncOperationOfTetheringResult, kTetheringOperationResult},
      {kAsyncOperationOfTetheringResultCompletedHandler, kTetheringOperationResult},
      {kVectorViewOfTetheringClients, kTetheringClient},
      {kVectorViewOfHostNames, kHostName},
      {kVectorViewOfConnectionProfiles, kConnectionProfile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.instance.signature);
    EXPECT_NE(c.instance.signature.find("{" + Text(c.argument) + "}))"), std::string_view::npos);
  }
}

}  // namespace
}  // namespace qlx::platform::tethering
