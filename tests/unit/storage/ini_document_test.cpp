/*
 * Checks IniDocument, which is built from a file's raw bytes plus a code page and answers Find,
 * Set, CanStore, encoding and ToBytes. The read tests fix how sections and keys are matched across
 * letter case, blanks, line-end styles, duplicates and comments, and how a byte order mark selects
 * the encoding. The write tests expect Set to replace a value or add a key or section while every
 * other byte survives, to keep the file's encoding, and to refuse text the file cannot hold,
 * leaving it unchanged.
 */
#include "storage/ini_document.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ini_test_bytes.h"

namespace qlx::storage {
namespace {

using namespace test_bytes;
using text::CodePage;

// One lookup: raw file bytes, the names asked for, and what Find must return, where nullopt means
// the key is absent, which differs from an empty value.
struct ReadCase {
  const char* name;
  std::string file;
  const char* section;
  const char* key;
  std::optional<std::string> expected;
};

TEST(IniDocumentRead, LayoutVariantsOfTheProfileFunctions) {
  // Names compare without letter case after blanks and tabs are trimmed, only the first section
  // and first key of a name count, a section ends at the next header, a ';' line is never a key,
  // and '[' without ']' opens no section. Expected values are UTF-8, so the ANSI row also checks
  // CP1251 decoding.
  const std::vector<ReadCase> cases = {
      {"plain CR LF", "[Setting]\r\nLanguage=English\r\n", "Setting", "Language", "English"},
      {"other letter case", "[SETTING]\r\nlanguage=English\r\n", "setting", "LANGUAGE", "English"},
      {"blanks around names and '='", "  [ Setting ]  \r\n  Language  =   English  \r\n", "Setting", "Language",
       "English"},
      {"blanks around the asked names", "[Setting]\r\nLanguage=English\r\n", " Setting ", "\tLanguage ",
       "English"},
      {"tabs trimmed, inner blanks kept", "[S]\r\nK=\t my  value\t\r\n", "S", "K", "my  value"},
      {"LF-only lines", "[S]\nA=1\nB=2\n", "S", "B", "2"},
      {"no final line end", "[S]\r\nK=last", "S", "K", "last"},
      {"CR-only lines", "[S]\rA=1\rK=2\r", "S", "K", "2"},
      {"value holding '='", "[S]\r\nK=a=b\r\n", "S", "K", "a=b"},
      {"empty value is present", "[S]\r\nK=\r\nL=1\r\n", "S", "K", ""},
      {"blank lines inside the section", "[S]\r\n\r\n  \r\nK=1\r\n", "S", "K", "1"},
      {"text after the closing bracket", "[S] old\r\nK=1\r\n", "S", "K", "1"},
      {"comment is not a key", "[S]\r\n;K=commented\r\nK=real\r\n", "S", "K", "real"},
      {"only a comment", "[S]\r\n  ; K=commented\r\n", "S", "K", std::nullopt},
      {"first of duplicate keys", "[S]\r\nK=first\r\nk=second\r\n", "S", "K", "first"},
      {"first of duplicate sections", "[S]\r\nA=1\r\n[T]\r\n[s]\r\nK=hidden\r\n", "S", "K", std::nullopt},
      {"key of the next section", "[S]\r\nA=1\r\n[T]\r\nK=2\r\n", "S", "K", std::nullopt},
      {"key before any section", "K=1\r\n[S]\r\n", "S", "K", std::nullopt},
      {"line without '='", "[S]\r\nK\r\n", "S", "K", std::nullopt},
      {"section name is a prefix", "[Settings]\r\nK=1\r\n", "Setting", "K", std::nullopt},
      {"key name is a prefix", "[S]\r\nKey=1\r\n", "S", "K", std::nullopt},
      {"unclosed bracket is no section", "[S]\r\n[T\r\nK=1\r\n", "S", "K", "1"},
      {"empty file", "", "S", "K", std::nullopt},
      {"ANSI text", "[Devices]\r\nAA:BB=" + Cp1251("Дима") + "\r\n", "Devices", "aa:bb", "Дима"},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row builds a fresh document with CP1251 as its code page, which the ANSI row needs to
    // decode its value.
    EXPECT_EQ(IniDocument(c.file, CodePage::Cp1251).Find(c.section, c.key), c.expected);
  }
}

// The same text in four encodings must report its encoding and give identical UTF-8 values; the
// ANSI form has no mark and is decoded through CP1251.
TEST(IniDocumentRead, ByteOrderMarkReadsLikeThePlainFile) {
  struct EncodingCase {
    const char* name;
    std::string file;
    IniEncoding encoding;
  };
  const std::u16string text = u"[Setting]\r\nLanguage = Русский\r\n[Devices]\nAA:BB=Дима\n";
  const std::vector<EncodingCase> cases = {
      {"ANSI", Cp1251("[Setting]\r\nLanguage = Русский\r\n[Devices]\nAA:BB=Дима\n"), IniEncoding::kAnsi},
      {"UTF-8", kUtf8Mark + "[Setting]\r\nLanguage = Русский\r\n[Devices]\nAA:BB=Дима\n", IniEncoding::kUtf8},
      {"UTF-16LE", kUtf16LeMark + Utf16(text), IniEncoding::kUtf16Le},
      {"UTF-16BE", kUtf16BeMark + Utf16(text, true), IniEncoding::kUtf16Be},
  };
  for (const EncodingCase& c : cases) {
    SCOPED_TRACE(c.name);
    IniDocument document(c.file, CodePage::Cp1251);
    EXPECT_EQ(document.encoding(), c.encoding);
    EXPECT_EQ(document.Find("Setting", "Language"), "Русский");
    EXPECT_EQ(document.Find("Devices", "AA:BB"), "Дима");
    EXPECT_EQ(document.Find("Devices", "Language"), std::nullopt);
  }
}

// A lone high surrogate must not stop the read: the value still comes back as UTF-8 with the unit
// replaced and the following 'b' kept.
TEST(IniDocumentRead, UnpairedSurrogateReadsAsReplacementCharacter) {
  std::u16string text = u"[S]\r\nK=a";
  text.push_back(static_cast<char16_t>(0xD800));
  text += u"b\r\n";
  EXPECT_EQ(IniDocument(kUtf16LeMark + Utf16(text), CodePage::Cp1251).Find("S", "K"), "a\xEF\xBF\xBD" "b");
}

// One edit: bytes before, the arguments to Set, and the exact bytes ToBytes must give after it.
struct WriteCase {
  const char* name;
  std::string before;
  const char* section;
  const char* key;
  std::string value;
  std::string after;
};

TEST(IniDocumentWrite, ReplacesOrAddsAndKeepsEveryOtherByte) {
  // A replaced value keeps the blanks and line end around it; a new key goes right after the
  // section's last non-blank line, comments included, and ends in CR LF; a new section is appended
  // at the end after a missing line end is supplied; existing line ends are never rewritten; only
  // the first duplicate key or section is edited.
  const std::vector<WriteCase> cases = {
      {"replace keeps the rest byte for byte",
       "; hand notes\n[Setting]\nLanguage = English  \r\nSound=1\n\n[Profile]\r\nSSID=Name",  //
       "Setting", "Language", "Deutsch",
       "; hand notes\n[Setting]\nLanguage = Deutsch  \r\nSound=1\n\n[Profile]\r\nSSID=Name"},
      {"replace under other letter case", "[SETTING]\r\nSOUND=1\r\n", "Setting", "sound", "0",
       "[SETTING]\r\nSOUND=0\r\n"},
      {"replace an empty value", "[S]\r\nK=\r\nL=1\r\n", "S", "K", "v", "[S]\r\nK=v\r\nL=1\r\n"},
      {"replace with an empty value", "[S]\r\nK=old\r\n", "S", "K", "", "[S]\r\nK=\r\n"},
      {"replace only the first duplicate", "[S]\r\nK=1\r\nK=2\r\n", "S", "K", "9", "[S]\r\nK=9\r\nK=2\r\n"},
      {"replace the last line without line end", "[S]\r\nK=1", "S", "K", "22", "[S]\r\nK=22"},
      {"add after the last non-blank line", "[S]\r\nA=1\r\n\r\n[T]\r\nB=2\r\n", "S", "K", "v",
       "[S]\r\nA=1\r\nK=v\r\n\r\n[T]\r\nB=2\r\n"},
      {"add under a bare header", "[S]\r\n[T]\r\n", "S", "K", "v", "[S]\r\nK=v\r\n[T]\r\n"},
      {"add after a trailing comment", "[S]\r\nA=1\r\n; note\r\n", "S", "K", "v",
       "[S]\r\nA=1\r\n; note\r\nK=v\r\n"},
      {"commented key stays, key added", "[S]\r\n;K=old\r\n", "S", "K", "v", "[S]\r\n;K=old\r\nK=v\r\n"},
      {"add at a file end without line end", "[S]\r\nA=1", "S", "K", "v", "[S]\r\nA=1\r\nK=v\r\n"},
      {"add in an LF-only file", "[S]\nA=1\n", "S", "K", "v", "[S]\nA=1\nK=v\r\n"},
      {"replace in a CR-only file", "[S]\rK=1\rL=2\r", "S", "K", "v", "[S]\rK=v\rL=2\r"},
      {"add a section to a CR-only file", "[T]\rA=1\r", "S", "K", "v", "[T]\rA=1\r[S]\r\nK=v\r\n"},
      {"add to the first of duplicate sections", "[S]\r\nA=1\r\n[S]\r\nB=2\r\n", "S", "K", "v",
       "[S]\r\nA=1\r\nK=v\r\n[S]\r\nB=2\r\n"},
      {"add a section to an empty file", "", "S", "K", "v", "[S]\r\nK=v\r\n"},
      {"add a section after no final line end", "[T]\r\nA=1", "S", "K", "v", "[T]\r\nA=1\r\n[S]\r\nK=v\r\n"},
      {"section named only in a comment", "; [S]\r\n", "S", "K", "v", "; [S]\r\n[S]\r\nK=v\r\n"},
      {"asked names are trimmed", "", " S ", " K ", "v", "[S]\r\nK=v\r\n"},
      {"ANSI text", "", "Devices", "AA:BB", "Дима", "[Devices]\r\nAA:BB=" + Cp1251("Дима") + "\r\n"},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    IniDocument document(c.before, CodePage::Cp1251);
    ASSERT_TRUE(document.Set(c.section, c.key, c.value));
    EXPECT_EQ(document.ToBytes(), c.after);
    // Reading the key back shows the written line is one Find matches, even for trimmed names.
    EXPECT_EQ(document.Find(c.section, c.key), c.value);
  }
}

// Text outside CP1251 must fit files with a mark and be written in that file's encoding. The added
// BB line ends in CR LF even in the LF-only UTF-16BE file, and a mark-only file gets a new
// section.
TEST(IniDocumentWrite, KeepsTheEncodingOfAFileWithByteOrderMark) {
  struct EncodingCase {
    const char* name;
    std::string before;
    std::string after;
  };
  // An unpaired surrogate elsewhere in a UTF-16 file must come back exactly as it was.
  std::u16string oddLine = u"; x";
  oddLine.push_back(static_cast<char16_t>(0xDC01));
  oddLine += u"\r\n";
  // The single byte after the UTF-16LE text is half a code unit and must also come back unchanged.
  const std::vector<EncodingCase> cases = {
      {"UTF-8", kUtf8Mark + "[Devices]\r\nAA=Дима\r\n", kUtf8Mark + "[Devices]\r\nAA=王😀\r\nBB=Пётр\r\n"},
      {"UTF-16LE", kUtf16LeMark + Utf16(oddLine + u"[Devices]\r\nAA=Дима\r\n") + "\x01",
       kUtf16LeMark + Utf16(oddLine + u"[Devices]\r\nAA=王😀\r\nBB=Пётр\r\n") + "\x01"},
      {"UTF-16BE", kUtf16BeMark + Utf16(u"[Devices]\nAA=Дима\n", true),
       kUtf16BeMark + Utf16(u"[Devices]\nAA=王😀\nBB=Пётр\r\n", true)},
      {"UTF-16LE, mark only", kUtf16LeMark, kUtf16LeMark + Utf16(u"[Devices]\r\nAA=王😀\r\nBB=Пётр\r\n")},
  };
  for (const EncodingCase& c : cases) {
    SCOPED_TRACE(c.name);
    IniDocument document(c.before, CodePage::Cp1251);
    ASSERT_TRUE(document.Set("Devices", "AA", "王😀"));
    ASSERT_TRUE(document.Set("Devices", "BB", "Пётр"));
    EXPECT_EQ(document.ToBytes(), c.after);
    // A fresh document over the written bytes must decode the emoji back, so its surrogate pair
    // was encoded correctly.
    EXPECT_EQ(IniDocument(c.after, CodePage::Cp1251).Find("Devices", "AA"), "王😀");
  }
}

// Without any Set the output must equal the input, even for blank and odd lines, raw high and NUL
// bytes in ANSI text, invalid UTF-8 after a mark and a trailing half code unit.
TEST(IniDocumentWrite, UntouchedDocumentGivesBackTheSameBytes) {
  const std::vector<std::string> files = {
      "",
      "[S]\nK=v",
      "\r\n\r\n;;\r\n[S]\r\n  odd line\r\n=\r\n",
      Cp1251("[Devices]\r\nAA=Дима\r\n") + "\x98\x00\xFF" + std::string(1, '\0'),
      kUtf8Mark + "[S]\r\nK=\xC3\x28 broken\r\n",
      kUtf16LeMark + Utf16(u"[S]\r\nK=v\r\n") + "\x7F",
  };
  for (const std::string& file : files) {
    EXPECT_EQ(IniDocument(file, CodePage::Cp1251).ToBytes(), file);
  }
}

// Set must return false and keep the bytes for text the code page cannot encode, values with line
// breaks that would otherwise start new lines such as a header, malformed UTF-8, empty or blank
// names, and keys that would read back as a pair, header or comment.
TEST(IniDocumentWrite, RefusesWhatTheFileCannotHoldAndChangesNothing) {
  struct RefusedCase {
    const char* name;
    const char* section;
    const char* key;
    const char* value;
  };
  const std::vector<RefusedCase> cases = {
      {"value outside the code page", "Devices", "AA", "王小明"},
      {"key outside the code page", "Devices", "王", "x"},
      {"section outside the code page", "王", "AA", "x"},
      {"value with CR LF", "S", "K", "a\r\n[Setting]\r\nLanguage=x"},
      {"value with LF", "S", "K", "a\nb"},
      {"malformed UTF-8", "S", "K", "\xFF"},
      {"empty key", "S", "", "x"},
      {"blank key", "S", "  ", "x"},
      {"empty section", "", "K", "x"},
      {"key with '='", "S", "a=b", "x"},
      {"key read as a section", "S", "[T]", "x"},
      {"key read as a comment", "S", ";K", "x"},
  };
  const std::string before = "[S]\r\nK=old\r\n";
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    IniDocument document(before, CodePage::Cp1251);
    EXPECT_FALSE(document.Set(c.section, c.key, c.value));
    EXPECT_EQ(document.ToBytes(), before);
  }
}

// CanStore depends on the document: an ANSI one accepts only what its page encodes, so Cyrillic
// fits CP1251 but not CP1252, while one starting with the UTF-8 mark accepts the Chinese text.
TEST(IniDocumentWrite, TextOutsideTheAnsiPageFitsAFileWithByteOrderMark) {
  IniDocument ansi("", CodePage::Cp1251);
  IniDocument utf8(kUtf8Mark, CodePage::Cp1251);
  EXPECT_FALSE(ansi.CanStore("王小明"));
  EXPECT_TRUE(ansi.CanStore("Дима"));
  EXPECT_TRUE(utf8.CanStore("王小明"));
  EXPECT_FALSE(IniDocument("", CodePage::Cp1252).CanStore("Дима"));
}

}  // namespace
}  // namespace qlx::storage
