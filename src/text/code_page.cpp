/*
 * Maps between UTF-8 and four single-byte code pages, using 128-entry tables for bytes 0x80-0xFF
 * and passing bytes below 0x80 through as ASCII. Decoding looks each high byte up in its page's
 * table. Encoding passes each code point from NextCodePoint through a reverse map built once per
 * page, and EncodeInto lets the caller's handler choose between writing kUnmappableByte and
 * stopping. Of the shared UTF-8 helpers, AppendUtf8 accepts surrogates, while NextCodePoint
 * rejects surrogates, overlong forms and values above U+10FFFF.
 */
#include "text/code_page.h"

#include <array>
#include <unordered_map>

#include "text/code_page_tables.h"

namespace qlx::text {
namespace {

// Every enumerator has a case; the trailing return covers only a value cast from an unlisted
// number, which falls back to the 1252 table.
const std::array<char32_t, 128>& UpperHalf(CodePage page) {
  switch (page) {
    case CodePage::Cp866: return tables::kCp866Upper;
    case CodePage::Cp437: return tables::kCp437Upper;
    case CodePage::Cp1251: return tables::kCp1251Upper;
    case CodePage::Cp1252: return tables::kCp1252Upper;
  }
  return tables::kCp1252Upper;
}

// Reverse lookup, built once per page on first use.
const std::unordered_map<char32_t, char>& ReverseTable(CodePage page) {
  // If a table lists one character at two positions, emplace keeps the first, so encoding yields
  // the lower byte.
  auto build = [](CodePage p) {
    std::unordered_map<char32_t, char> map;
    const auto& upper = UpperHalf(p);
    for (size_t i = 0; i < upper.size(); ++i) map.emplace(upper[i], static_cast<char>(0x80 + i));
    return map;
  };
  // Control passes through all four declarations, so the first call builds every map, not just the
  // page asked for; later calls reuse them.
  static const std::unordered_map<char32_t, char> cp866 = build(CodePage::Cp866);
  static const std::unordered_map<char32_t, char> cp437 = build(CodePage::Cp437);
  static const std::unordered_map<char32_t, char> cp1251 = build(CodePage::Cp1251);
  static const std::unordered_map<char32_t, char> cp1252 = build(CodePage::Cp1252);
  switch (page) {
    case CodePage::Cp866: return cp866;
    case CodePage::Cp437: return cp437;
    case CodePage::Cp1251: return cp1251;
    case CodePage::Cp1252: return cp1252;
  }
  return cp1252;
}

std::optional<char> EncodeOne(char32_t cp, CodePage page) {
  // ASCII is the same in all four pages, so it never needs the map.
  if (cp < 0x80) return static_cast<char>(cp);
  const auto& reverse = ReverseTable(page);
  auto it = reverse.find(cp);
  if (it == reverse.end()) return std::nullopt;
  return it->second;
}

template <typename OnUnmappable>
bool EncodeInto(std::string_view utf8, CodePage page, std::string& out, OnUnmappable onUnmappable) {
  out.reserve(utf8.size());
  size_t pos = 0;
  while (pos < utf8.size()) {
    auto cp = NextCodePoint(utf8, pos);
    // A malformed sequence (no code point) is treated like an unmappable character; NextCodePoint
    // has already moved one byte past it.
    std::optional<char> byte = cp ? EncodeOne(*cp, page) : std::nullopt;
    if (byte) {
      out.push_back(*byte);
    } else if (!onUnmappable(out)) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<CodePage> CodePageFromNumber(unsigned number) {
  switch (number) {
    case 866: return CodePage::Cp866;
    case 437: return CodePage::Cp437;
    case 1251: return CodePage::Cp1251;
    case 1252: return CodePage::Cp1252;
    default: return std::nullopt;
  }
}

std::string DecodeToUtf8(std::string_view bytes, CodePage page) {
  const auto& upper = UpperHalf(page);
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out.push_back(c);
    } else {
      // The table covers only the upper half, so byte 0xC0 reads entry 0x40.
      AppendUtf8(out, upper[b - 0x80]);
    }
  }
  return out;
}

std::string EncodeFromUtf8(std::string_view utf8, CodePage page) {
  std::string out;
  EncodeInto(utf8, page, out, [](std::string& o) {
    o.push_back(kUnmappableByte);
    return true;
  });
  return out;
}

std::optional<std::string> EncodeFromUtf8Strict(std::string_view utf8, CodePage page) {
  std::string out;
  // Returning false at the first unmappable or malformed character stops EncodeInto, and the
  // partial bytes are discarded.
  if (!EncodeInto(utf8, page, out, [](std::string&) { return false; })) return std::nullopt;
  return out;
}

bool CanEncode(std::string_view utf8, CodePage page) {
  return EncodeFromUtf8Strict(utf8, page).has_value();
}

std::string Transcode(std::string_view bytes, CodePage from, CodePage to) {
  // Goes through UTF-8, so characters that `to` lacks become kUnmappableByte.
  return EncodeFromUtf8(DecodeToUtf8(bytes, from), to);
}

std::optional<char32_t> NextCodePoint(std::string_view s, size_t& pos) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(pos);
  size_t length;
  char32_t cp;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    cp = lead & 0x07;
  } else {
    ++pos;
    return std::nullopt;
  }
  // A sequence cut off at the end of the text moves on by one byte, so the next call starts at the
  // following byte.
  if (pos + length > s.size()) {
    ++pos;
    return std::nullopt;
  }
  for (size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      ++pos;
      return std::nullopt;
    }
    cp = (cp << 6) | (byte(pos + i) & 0x3F);
  }
  // The smallest value each length may carry; anything below it is an overlong form. C0 80 decodes
  // to 0, but it is rejected because two bytes must carry at least 0x80.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return std::nullopt;
  }
  pos += length;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::u32string Utf8ToUtf32(std::string_view utf8) {
  std::u32string out;
  // Each rejected byte becomes one U+FFFD. For example, E2 82 at the end of the text gives two
  // replacement characters: the lead byte is truncated, and 0x82 starts no sequence.
  size_t pos = 0;
  while (pos < utf8.size()) out.push_back(NextCodePoint(utf8, pos).value_or(U'\uFFFD'));
  return out;
}

std::string Utf32ToUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t cp : text) AppendUtf8(out, cp);
  return out;
}

bool IsValidUtf8(std::string_view utf8) {
  size_t pos = 0;
  while (pos < utf8.size()) {
    // Stops at the first malformed sequence without scanning the rest.
    if (!NextCodePoint(utf8, pos)) return false;
  }
  return true;
}

}  // namespace qlx::text
