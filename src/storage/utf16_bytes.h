#pragma once
// UTF-16 file text to and from a byte form in which every ASCII character stands for itself, so the
// INI reader can treat a UTF-16 settings file like any other. Unpaired surrogates are carried through
// (as three-byte sequences, the "WTF-8" form) so that a rewrite changes nothing it did not mean to.
#include <string>
#include <string_view>

namespace qlx::storage {

enum class ByteOrder { kLittleEndian, kBigEndian };

// `bytes` holds whole code units; a final odd byte is the caller's to keep.
std::string Utf16ToWtf8(std::string_view bytes, ByteOrder order);
std::string Wtf8ToUtf16(std::string_view wtf8, ByteOrder order);

}  // namespace qlx::storage
