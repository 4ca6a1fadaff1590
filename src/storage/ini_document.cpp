/*
 * Holds the settings file as one body string and answers each lookup or edit by splitting and
 * classifying that body again, so no parsed index can drift from the bytes. The constructor strips
 * a byte-order mark and turns UTF-16 into WTF-8; ToBytes puts both back. ToBody and FromBody
 * convert names and values between the caller's UTF-8 and the body's encoding. Find and Set share
 * Locate, which finds the first matching section and the first matching key inside it; Set then
 * rewrites only the value's bytes or inserts one line.
 */
#include "storage/ini_document.h"

#include <vector>

#include "storage/utf16_bytes.h"

namespace qlx::storage {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr std::string_view kLineEnd = "\r\n";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// ASCII-only folding: bytes of multibyte characters are compared as they are, so names that differ
// only in non-ASCII letter case stay distinct.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

struct Line {
  size_t start = 0;
  size_t contentEnd = 0;  // before the line end
  size_t next = 0;        // where the following line starts
  bool hasLineEnd = false;
};

// A body that ends in a line end yields no empty last line, and an empty body yields no lines, so
// only the last line can lack a line end. Example: "a\r\nb" gives {start 0, contentEnd 1, next 3,
// true} and {3, 4, 4, false}.
std::vector<Line> SplitLines(std::string_view body) {
  std::vector<Line> lines;
  size_t start = 0;
  while (start < body.size()) {
    Line line;
    line.start = start;
    // CR LF, LF, or a lone CR as some old editors leave it: the platform's reader takes all three.
    const size_t end = body.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      line.contentEnd = line.next = body.size();
    } else {
      line.contentEnd = end;
      line.next = (body[end] == '\r' && end + 1 < body.size() && body[end + 1] == '\n') ? end + 2 : end + 1;
      line.hasLineEnd = true;
    }
    lines.push_back(line);
    start = line.next;
  }
  return lines;
}

enum class LineKind { kBlank, kComment, kSection, kKey, kOther };

struct LineShape {
  LineKind kind = LineKind::kOther;
  std::string_view name;  // section or key name, trimmed
  size_t valueStart = 0;  // the trimmed value's position in the body (keys only)
  size_t valueEnd = 0;
};

// Order decides the kind: a line starting with ';' is a comment even with '=' or brackets in it,
// and a bracketed line is a section even with '=' after it. A '[' with no ']' falls through to the
// key test.
LineShape Classify(std::string_view body, const Line& line) {
  const std::string_view content = body.substr(line.start, line.contentEnd - line.start);
  const std::string_view trimmed = Trim(content);
  LineShape shape;
  if (trimmed.empty()) {
    shape.kind = LineKind::kBlank;
  } else if (trimmed.front() == ';') {
    shape.kind = LineKind::kComment;
  } else if (trimmed.front() == '[' && trimmed.find(']') != std::string_view::npos) {
    // Text after the closing bracket is ignored, as the platform's reader does.
    shape.kind = LineKind::kSection;
    // The last ']' closes the name, so "[a]b]" names "a]b".
    shape.name = Trim(trimmed.substr(1, trimmed.rfind(']') - 1));
  } else if (const size_t equals = content.find('='); equals != std::string_view::npos) {
    shape.kind = LineKind::kKey;
    shape.name = Trim(content.substr(0, equals));
    size_t valueStart = equals + 1;
    size_t valueEnd = content.size();
    while (valueStart < valueEnd && IsBlank(content[valueStart])) ++valueStart;
    while (valueEnd > valueStart && IsBlank(content[valueEnd - 1])) --valueEnd;
    // Example: "  Sound = 1 " starting at body offset 20 has '=' at 8; the value scan moves from 9
    // to 10 and back from 12 to 11, giving body offsets 30 and 31, exactly the "1".
    shape.valueStart = line.start + valueStart;
    shape.valueEnd = line.start + valueEnd;
  }
  return shape;
}

// Where a key is, or would go, in the body.
struct KeyPlace {
  std::optional<size_t> headerLine;  // the first section of that name
  std::optional<LineShape> key;      // the first key of that name inside it
  size_t lastNonBlankLine = 0;       // of the section, when the key is missing
};

// Before the section is found only headers count; after it the scan stops at the next header, so a
// repeated section of the same name is never searched. lastNonBlankLine starts at the header, so
// an empty section gets its key right after it; comments advance it too, so a new key lands after
// a trailing comment but before trailing blanks.
KeyPlace Locate(std::string_view body, const std::vector<Line>& lines, std::string_view section,
                std::string_view key) {
  KeyPlace place;
  for (size_t i = 0; i < lines.size(); ++i) {
    const LineShape shape = Classify(body, lines[i]);
    if (!place.headerLine) {
      if (shape.kind == LineKind::kSection && EqualsIgnoringAsciiCase(shape.name, section)) {
        place.headerLine = place.lastNonBlankLine = i;
      }
      continue;
    }
    if (shape.kind == LineKind::kSection) break;
    if (shape.kind == LineKind::kKey && EqualsIgnoringAsciiCase(shape.name, key)) {
      place.key = shape;
      break;
    }
    if (shape.kind != LineKind::kBlank) place.lastNonBlankLine = i;
  }
  return place;
}

// The text with every malformed byte, and every unpaired surrogate carried over from a UTF-16 file,
// replaced by U+FFFD, so that callers only ever see valid UTF-8.
std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t start = pos;
    if (text::NextCodePoint(text, pos)) {
      out.append(text.substr(start, pos - start));
      continue;
    }
    // A surrogate encoded in three bytes (0xED, then 0xA0 to 0xBF, then a continuation byte) is
    // stepped over as one unit so it yields one U+FFFD rather than three.
    const bool surrogate = static_cast<unsigned char>(text[start]) == 0xED && start + 2 < text.size() &&
                           (static_cast<unsigned char>(text[start + 1]) & 0xE0) == 0xA0 &&
                           (static_cast<unsigned char>(text[start + 2]) & 0xC0) == 0x80;
    if (surrogate) pos = start + 3;
    text::AppendUtf8(out, 0xFFFD);
  }
  return out;
}

// A name the reader would find again as the same section or key.
bool IsStorableSectionName(std::string_view name) { return !name.empty(); }

// A key starting with '[' or ';' would read back as a section or a comment, and an '=' would split
// the name in the wrong place.
bool IsStorableKeyName(std::string_view name) {
  return !name.empty() && name.front() != '[' && name.front() != ';' &&
         name.find('=') == std::string_view::npos;
}

}  // namespace

// Without a mark the encoding stays kAnsi and the bytes are kept as they are. Both UTF-16 marks
// are two bytes, so kUtf16LeMark.size() strips either.
IniDocument::IniDocument(std::string_view fileBytes, text::CodePage ansiPage) : ansiPage_(ansiPage) {
  auto startsWith = [&](std::string_view mark) { return fileBytes.substr(0, mark.size()) == mark; };
  if (startsWith(kUtf8Mark)) {
    encoding_ = IniEncoding::kUtf8;
    body_ = fileBytes.substr(kUtf8Mark.size());
  } else if (startsWith(kUtf16LeMark) || startsWith(kUtf16BeMark)) {
    encoding_ = startsWith(kUtf16LeMark) ? IniEncoding::kUtf16Le : IniEncoding::kUtf16Be;
    std::string_view units = fileBytes.substr(kUtf16LeMark.size());
    if (units.size() % 2 != 0) {
      // The odd byte is set aside so the rest converts in whole pairs; ToBytes appends it again
      // unchanged.
      oddTrailingByte_.assign(1, units.back());
      units.remove_suffix(1);
    }
    body_ = Utf16ToWtf8(units, encoding_ == IniEncoding::kUtf16Le ? ByteOrder::kLittleEndian
                                                                   : ByteOrder::kBigEndian);
  } else {
    body_ = fileBytes;
  }
}

// nullopt for invalid UTF-8 and for CR, LF or NUL; an ANSI file returns whatever
// EncodeFromUtf8Strict gives for its code page, while UTF-8 and UTF-16 bodies take the text as it
// is.
std::optional<std::string> IniDocument::ToBody(std::string_view utf8) const {
  if (!text::IsValidUtf8(utf8)) return std::nullopt;
  // A line break would end the line early and let the rest be read as keys or sections of its own.
  if (utf8.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return std::nullopt;
  if (encoding_ == IniEncoding::kAnsi) return text::EncodeFromUtf8Strict(utf8, ansiPage_);
  return std::string(utf8);
}

// Never fails: an ANSI body is decoded by its code page, any other has malformed bytes replaced.
std::string IniDocument::FromBody(std::string_view body) const {
  if (encoding_ == IniEncoding::kAnsi) return text::DecodeToUtf8(body, ansiPage_);
  return ValidUtf8(body);
}

bool IniDocument::CanStore(std::string_view utf8) const { return ToBody(utf8).has_value(); }

// Names are trimmed and converted the way the body stores them, so an empty name or one the file
// cannot hold finds nothing instead of matching by chance.
std::optional<std::string> IniDocument::Find(std::string_view section, std::string_view key) const {
  const auto sectionBody = ToBody(Trim(section));
  const auto keyBody = ToBody(Trim(key));
  if (!sectionBody || !keyBody || sectionBody->empty() || keyBody->empty()) return std::nullopt;
  const KeyPlace place = Locate(body_, SplitLines(body_), *sectionBody, *keyBody);
  if (!place.key) return std::nullopt;
  return FromBody(std::string_view(body_).substr(place.key->valueStart,
                                                 place.key->valueEnd - place.key->valueStart));
}

// All three texts are checked before the body is touched, so a false return leaves it unchanged.
// The value is not trimmed: blanks around it are written, but Find will not return them.
bool IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  const auto sectionBody = ToBody(Trim(section));
  const auto keyBody = ToBody(Trim(key));
  const auto valueBody = ToBody(value);
  if (!sectionBody || !keyBody || !valueBody) return false;
  if (!IsStorableSectionName(*sectionBody) || !IsStorableKeyName(*keyBody)) return false;

  const std::vector<Line> lines = SplitLines(body_);
  const KeyPlace place = Locate(body_, lines, *sectionBody, *keyBody);
  // A new key line always ends in CR LF, whatever the file's other lines use.
  const std::string keyLine = *keyBody + "=" + *valueBody + std::string(kLineEnd);
  if (place.key) {
    // Only the old value's bytes change; the key's spelling, the blanks around '=' and the line
    // end stay.
    body_.replace(place.key->valueStart, place.key->valueEnd - place.key->valueStart, *valueBody);
  } else if (place.headerLine) {
    const Line& after = lines[place.lastNonBlankLine];
    // When the section's last non-blank line is the body's last line and has no line end, CR LF
    // goes first. Example: "[Setting]" alone becomes "[Setting]\r\nSound=1\r\n".
    body_.insert(after.next, after.hasLineEnd ? keyLine : std::string(kLineEnd) + keyLine);
  } else {
    // A new section goes at the end; a last line without a line end gets one first, and an empty
    // body gets no leading break.
    if (!body_.empty() && body_.back() != '\n' && body_.back() != '\r') body_ += kLineEnd;
    body_ += "[" + *sectionBody + "]" + std::string(kLineEnd) + keyLine;
  }
  return true;
}

std::string IniDocument::ToBytes() const {
  switch (encoding_) {
    case IniEncoding::kAnsi:
      return body_;
    case IniEncoding::kUtf8:
      return std::string(kUtf8Mark) + body_;
    case IniEncoding::kUtf16Le:
      // The body goes back from WTF-8 to UTF-16 in the byte order it was read with, followed by
      // any odd byte kept at load.
      return std::string(kUtf16LeMark) + Wtf8ToUtf16(body_, ByteOrder::kLittleEndian) + oddTrailingByte_;
    case IniEncoding::kUtf16Be:
      return std::string(kUtf16BeMark) + Wtf8ToUtf16(body_, ByteOrder::kBigEndian) + oddTrailingByte_;
  }
  // Reached only with a value outside the enumerators; the body is returned unconverted.
  return body_;
}

}  // namespace qlx::storage
