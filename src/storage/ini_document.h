#pragma once
// The settings file's text in the Windows INI layout: bytes in, bytes out. Reads follow the platform's
// profile functions (names matched without regard to ASCII letter case, blanks around names and values
// ignored, LF-only lines and ';' comments accepted, the first of duplicate sections and keys wins);
// a write changes one value or adds one line and keeps every other byte, so hand edits survive.
#include <optional>
#include <string>
#include <string_view>

#include "text/code_page.h"

namespace qlx::storage {

// How the file's characters are stored. Plain files use the system's ANSI code page; a file that
// starts with a byte-order mark is read and written back in that encoding.
enum class IniEncoding { kAnsi, kUtf8, kUtf16Le, kUtf16Be };

class IniDocument {
 public:
  // `ansiPage` is the code page of files without a byte-order mark (1251 on a Russian system).
  IniDocument(std::string_view fileBytes, text::CodePage ansiPage);

  IniEncoding encoding() const { return encoding_; }

  // The value (UTF-8) of the first key of that name in the first section of that name.
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;

  // True when the file's encoding can hold the UTF-8 text and it has no line break or NUL.
  bool CanStore(std::string_view utf8) const;

  // Replaces the key's value, or adds the key after the last non-blank line of its section, or adds
  // the section at the end. False, with nothing changed, when a name or the value cannot be stored
  // (see CanStore; names must also be non-empty and must not read back as another kind of line).
  [[nodiscard]] bool Set(std::string_view section, std::string_view key, std::string_view value);

  // The whole file as it is to be written, byte-order mark included.
  std::string ToBytes() const;

 private:
  std::optional<std::string> ToBody(std::string_view utf8) const;
  std::string FromBody(std::string_view body) const;

  IniEncoding encoding_ = IniEncoding::kAnsi;
  text::CodePage ansiPage_;
  // The text after the byte-order mark, in a form where every ASCII character is one byte standing
  // for itself: the raw bytes for ANSI and UTF-8 files, WTF-8 for UTF-16 files.
  std::string body_;
  // A UTF-16 file of odd length keeps its last byte where it was.
  std::string oddTrailingByte_;
};

}  // namespace qlx::storage
