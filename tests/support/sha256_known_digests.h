#pragma once
// Inputs with their SHA-256 digests, checked by the digest of each platform: the empty input, inputs
// that end on the padding's block edges, a long input of many blocks, and bytes that a signed char or
// a NUL-terminated copy would spoil.
#include <string>
#include <vector>

namespace qlx::testing {

struct KnownDigest {
  const char* label;
  std::string input;
  const char* sha256;
};

inline std::vector<KnownDigest> KnownSha256Digests() {
  std::string everyByte;
  for (int value = 0; value < 256; ++value) everyByte.push_back(static_cast<char>(value));
  return {
      {"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"two_blocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"55_bytes_one_block", std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {"56_bytes_padding_spills", std::string(56, 'a'),
       "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
      {"a_million_a", std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
      {"every_byte_with_nul_and_high", everyByte, "40aff2e9d2d8922e47afd4648e6967497158785fbd1da870e7110266bf944880"},
      {"cyrillic_utf8", "\xD0\xBF\xD0\xB0\xD1\x80\xD0\xBE\xD0\xBB\xD1\x8C",
       "2dbc574daca52689a24fb60e835f8c19a36400830df7350859dd32d1abaaec5d"},
  };
}

}  // namespace qlx::testing
