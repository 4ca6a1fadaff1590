/*
 * Converts UTF-16 file bytes in either byte order to a UTF-8-shaped form and back again.
 * Utf16ToWtf8 reads two-byte units and joins a high surrogate with a following low one into one
 * code point. It hands every other unit, a lone surrogate included, to text::AppendUtf8.
 * Wtf8ToUtf16 uses SequenceLength to find each sequence, rebuilds its code point and, through
 * AppendUnit, splits values above U+FFFF back into a surrogate pair, so a lone surrogate stored as
 * three bytes comes back as the same single unit.
 */
#include "storage/utf16_bytes.h"

#include "text/code_page.h"

namespace qlx::storage {
namespace {

// Writes only the low 16 bits of `unit` as two bytes, so callers pass values up to 0xFFFF.
void AppendUnit(std::string& out, char32_t unit, ByteOrder order) {
  const char low = static_cast<char>(unit & 0xFF);
  const char high = static_cast<char>((unit >> 8) & 0xFF);
  if (order == ByteOrder::kLittleEndian) {
    out.push_back(low);
    out.push_back(high);
  } else {
    out.push_back(high);
    out.push_back(low);
  }
}

// Bytes in the sequence that `lead` starts; 0 for a byte that starts none.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

std::string Utf16ToWtf8(std::string_view bytes, ByteOrder order) {
  auto unitAt = [&](size_t i) -> char32_t {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return order == ByteOrder::kLittleEndian ? (second << 8 | first) : (first << 8 | second);
  };
  std::string out;
  out.reserve(bytes.size());
  // An odd final byte is not counted: 5 bytes give 2 units, and byte 4 is never read.
  const size_t units = bytes.size() / 2;
  for (size_t i = 0; i < units; ++i) {
    const char32_t unit = unitAt(2 * i);
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units) {
      const char32_t next = unitAt(2 * (i + 1));
      if (next >= 0xDC00 && next <= 0xDFFF) {
        // Example: 0xD83D then 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written as
        // four bytes, and the low unit is consumed.
        text::AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
        ++i;
        continue;
      }
    }
    text::AppendUtf8(out, unit);
  }
  return out;
}

std::string Wtf8ToUtf16(std::string_view wtf8, ByteOrder order) {
  std::string out;
  out.reserve(wtf8.size() * 2);
  size_t pos = 0;
  while (pos < wtf8.size()) {
    const auto lead = static_cast<unsigned char>(wtf8[pos]);
    const size_t length = SequenceLength(lead);
    bool wellFormed = length != 0 && pos + length <= wtf8.size();
    for (size_t i = 1; wellFormed && i < length; ++i) {
      wellFormed = (static_cast<unsigned char>(wtf8[pos + i]) & 0xC0) == 0x80;
    }
    if (!wellFormed) {
      // A stray byte cannot come from a UTF-16 file; it becomes the replacement character.
      AppendUnit(out, 0xFFFD, order);
      ++pos;
      continue;
    }
    // Masks that keep a lead byte's payload bits by sequence length; index 0 is never read because
    // a length of 0 is handled above.
    static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t cp = lead & kLeadBits[length];
    for (size_t i = 1; i < length; ++i) cp = (cp << 6) | (static_cast<unsigned char>(wtf8[pos + i]) & 0x3F);
    pos += length;
    // The reverse of the pairing in Utf16ToWtf8: 0x1F600 becomes 0xD800 + 0x3D and 0xDC00 + 0x200.
    if (cp >= 0x10000) {
      AppendUnit(out, 0xD800 + ((cp - 0x10000) >> 10), order);
      AppendUnit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF), order);
    } else {
      AppendUnit(out, cp, order);
    }
  }
  return out;
}

}  // namespace qlx::storage
