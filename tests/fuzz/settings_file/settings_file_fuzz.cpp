// The settings file's codec and the store over it. The input is a section name, a key name and a value
// (one line each), then the file's bytes. For each ANSI code page the file may be read in:
//   - read and written back unchanged, the file keeps every byte;
//   - after the value is set, the file read again gives the value for that key, every other setting as
//     before, and writing it back once more changes nothing;
//   - the store over an in-memory file reads what the document reads, and its write leaves the same
//     bytes as the document's, or refuses exactly the texts the document refuses.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "storage/ini_document.h"
#include "storage/integer_text.h"
#include "storage/settings_error.h"
#include "storage/settings_schema.h"
#include "storage/settings_store.h"
#include "fuzz/fuzz_support.h"
#include "support/storage_memory_file_system.h"

using namespace qlx::storage;
using qlx::fuzz::Check;
using qlx::fuzz::TakeLine;
using qlx::text::CodePage;

namespace {

constexpr const char* kPath = "Data/Settings.ini";

struct Name {
  std::string section;
  std::string key;
};

// The blanks a reader drops around names and values (a stored value cannot hold the carriage return).
std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\v\f";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  a = TrimBlanks(a);
  b = TrimBlanks(b);
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

// The settings the program reads, and the one the input names: all of them must survive a write of
// another one.
std::vector<Name> WatchedNames(const Name& written) {
  std::vector<Name> names = {
      {std::string(settings::kLanguage.section), std::string(settings::kLanguage.key)},
      {std::string(settings::kAction.section), std::string(settings::kAction.key)},
      {std::string(settings::kSsid.section), std::string(settings::kSsid.key)},
      {std::string(settings::kPas.section), std::string(settings::kPas.key)},
      {std::string(settings::kHide.section), std::string(settings::kHide.key)},
      {std::string(settings::kDevicesSection), "00:1a:2b:3c:4d:5e"},
      {written.section, "Other"},
      {"Other", written.key},
  };
  names.push_back(written);
  return names;
}

std::vector<std::optional<std::string>> Values(const IniDocument& document, const std::vector<Name>& names) {
  std::vector<std::optional<std::string>> values;
  for (const Name& name : names) values.push_back(document.Find(name.section, name.key));
  return values;
}

void CheckIntegerText(const std::optional<std::string>& value) {
  if (!value) return;
  if (const std::optional<int> number = ParseSettingsInteger(*value)) {
    Check(ParseSettingsInteger(FormatSettingsInteger(*number)) == number, "a written integer reads back");
  }
}

// The store over the same bytes: it reads what the document reads and writes what the document writes.
void CheckStore(std::string_view file, CodePage page, const Name& name, std::string_view value,
                const std::optional<std::string>& documentAfter) {
  qlx::testing::StorageMemoryFileSystem files;
  files.Put(kPath, file, /*readOnly=*/true);
  SettingsStore store(files, kPath, page);
  const IniDocument document(file, page);
  Check(store.ReadInteger(name.section, name.key, 7) ==
            ParseSettingsInteger(document.Find(name.section, name.key).value_or("7")).value_or(7),
        "the store reads the integer the document holds");

  bool refused = false;
  try {
    SettingsWriteBatch batch = store.BeginWrite();
    batch.WriteString(name.section, name.key, value);
  } catch (const SettingsError& error) {
    Check(error.kind() == SettingsErrorKind::kUnstorableText, "only the text can make a write to memory fail");
    refused = true;
  }
  Check(refused == !documentAfter.has_value(), "the store refuses exactly what the document refuses");
  Check(files.IsReadOnly(kPath) == true, "the file is read-only again after the write");
  Check(files.Content(kPath) == (documentAfter ? *documentAfter : std::string(file)),
        "the store leaves the bytes the document writes");
}

void CheckInPage(std::string_view file, CodePage page, const Name& name, std::string_view value) {
  IniDocument document(file, page);
  Check(document.ToBytes() == file, "a file read and written back is unchanged");

  const std::vector<Name> watched = WatchedNames(name);
  const std::vector<std::optional<std::string>> before = Values(document, watched);
  for (const auto& found : before) {
    if (found) Check(qlx::text::IsValidUtf8(*found), "a read value is valid UTF-8");
    CheckIntegerText(found);
  }

  std::optional<std::string> written;
  if (document.Set(name.section, name.key, value)) {
    written = document.ToBytes();
    const IniDocument reread(*written, page);
    Check(reread.encoding() == document.encoding(), "a write keeps the file's encoding");
    Check(reread.ToBytes() == *written, "a written file read and written back is unchanged");
    const std::vector<std::optional<std::string>> after = Values(reread, watched);
    for (size_t i = 0; i < watched.size(); ++i) {
      if (SameName(watched[i].section, name.section) && SameName(watched[i].key, name.key)) {
        Check(after[i] == std::string(TrimBlanks(value)), "the written value reads back");
      } else {
        Check(after[i] == before[i], "a write leaves every other setting as it was");
      }
    }
  } else {
    Check(document.ToBytes() == file, "a refused write changes nothing");
  }
  CheckStore(file, page, name, value, written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input = qlx::fuzz::AsText(data, size);
  Name name;
  name.section = std::string(TakeLine(input));
  name.key = std::string(TakeLine(input));
  const std::string value(TakeLine(input));
  for (CodePage page : {CodePage::Cp1251, CodePage::Cp1252}) CheckInPage(input, page, name, value);
  return 0;
}
