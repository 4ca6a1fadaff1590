#pragma once
// Conversion between UTF-8 (the program's inner text) and the single-byte code pages Windows uses for
// console output (OEM: 866 Russian, 437 English) and for the settings file (ANSI: 1251, 1252).
#include <optional>
#include <string>
#include <string_view>

namespace qlx::text {

enum class CodePage { Cp866 = 866, Cp437 = 437, Cp1251 = 1251, Cp1252 = 1252 };

// The code page for a Windows code-page number; nullopt for one this program has no table for.
std::optional<CodePage> CodePageFromNumber(unsigned number);

// The byte that a character that a code page cannot hold becomes, as Windows' own conversion does.
inline constexpr char kUnmappableByte = '?';

// Every byte has a defined character, so decoding never fails.
std::string DecodeToUtf8(std::string_view bytes, CodePage page);

// Characters the page cannot hold (and malformed UTF-8) become kUnmappableByte.
std::string EncodeFromUtf8(std::string_view utf8, CodePage page);

// Like EncodeFromUtf8, but nullopt when any character cannot be held: for text the user typed,
// which must never be stored with a silent '?'.
std::optional<std::string> EncodeFromUtf8Strict(std::string_view utf8, CodePage page);

// True when every character of the UTF-8 text exists in the code page.
bool CanEncode(std::string_view utf8, CodePage page);

// Re-encodes bytes from one code page to another (OEM console output to the ANSI page, for example).
std::string Transcode(std::string_view bytes, CodePage from, CodePage to);

// UTF-8 helpers used at the boundaries.
// Decodes one code point at `pos` and advances it; nullopt (and pos moved by one) on malformed input.
std::optional<char32_t> NextCodePoint(std::string_view utf8, size_t& pos);
// Any code point up to U+10FFFF in the UTF-8 bit layout, lone surrogates included (the settings
// store keeps broken UTF-16 that way so a rewrite changes nothing it was not asked to).
void AppendUtf8(std::string& out, char32_t codePoint);
std::u32string Utf8ToUtf32(std::string_view utf8);  // malformed bytes become U+FFFD
std::string Utf32ToUtf8(std::u32string_view text);
bool IsValidUtf8(std::string_view utf8);

}  // namespace qlx::text
