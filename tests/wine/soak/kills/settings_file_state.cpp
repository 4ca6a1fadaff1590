/*
 * Captures the settings file as a kill left it and decides whether it holds content 0, content 1
 * or damage. InspectSettingsFile takes the bytes, the read-only attribute and the other names in
 * the file's folder. JudgeContent first compares parsed values over CheckedKeys, then demands
 * identical bytes. When neither content fits, it builds a damage line from FirstDifference and
 * CompareValues.
 */
#include "settings_file_state.h"

#include <windows.h>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"
#include "settings_contents.h"
#include "storage/ini_document.h"

namespace qlx::soak {
namespace {

using platform::win32::Narrow;
using platform::win32::Widen;

// path must hold a backslash: the folder is everything before the last one and the name everything
// after it. A folder that cannot be searched yields an empty list.
std::vector<std::string> OtherFiles(const std::string& path) {
  const std::string folder = path.substr(0, path.find_last_of('\\'));
  const std::string name = path.substr(folder.size() + 1);
  std::vector<std::string> names;
  WIN32_FIND_DATAW found{};
  const platform::win32::ScopedFind search(FindFirstFileW(Widen(folder + "\\*").c_str(), &found));
  if (!search) return names;
  do {
    const std::string entry = Narrow(found.cFileName);
    // Names are compared exactly as narrowed, so a name that differs from the settings file's only
    // in case counts as another file.
    if (entry != "." && entry != ".." && entry != name) names.push_back(entry);
  } while (FindNextFileW(search.get(), &found));
  return names;
}

// Returns the length of the common prefix: for abc and abd it is 2, and when one string begins the
// other it is the shorter one's size.
size_t FirstDifference(const std::string& a, const std::string& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return i;
}

// Each checked value of the file against both contents: how many match content 0, content 1, neither,
// and the first value that matches neither.
std::string CompareValues(const std::string& bytes, const std::array<std::string, 2>& contents) {
  const storage::IniDocument file(bytes, kSettingsPage);
  const storage::IniDocument first(contents[0], kSettingsPage);
  const storage::IniDocument second(contents[1], kSettingsPage);
  int fromFirst = 0;
  int fromSecond = 0;
  int neither = 0;
  std::string example;
  for (const SettingsKey& checked : CheckedKeys()) {
    // Optionals compare equal when both are empty, so a key missing from the file and from a
    // content counts as matching that content.
    const std::optional<std::string> value = file.Find(checked.section, checked.key);
    const std::optional<std::string> a = first.Find(checked.section, checked.key);
    const std::optional<std::string> b = second.Find(checked.section, checked.key);
    // A value both contents share counts for both.
    if (value == a) ++fromFirst;
    if (value == b) ++fromSecond;
    if (value != a && value != b) {
      ++neither;
      if (example.empty()) {
        // Only the first stray value is quoted; later ones only raise the count.
        example = "; [" + checked.section + "] " + checked.key + " = " + (value ? "«" + *value + "»" : "missing");
      }
    }
  }
  return "values like content 0: " + std::to_string(fromFirst) + ", like content 1: " + std::to_string(fromSecond) +
         ", like neither: " + std::to_string(neither) + example;
}

}  // namespace

SettingsFileState InspectSettingsFile(platform::FileSystem& files, const std::string& path) {
  return {files.ReadFile(path), files.IsReadOnly(path), OtherFiles(path)};
}

ContentVerdict JudgeContent(const SettingsFileState& state, const std::array<std::string, 2>& contents) {
  // readOnly is tested for presence, not for its value. It holds a value whenever the file exists,
  // so an existing file that gave no bytes is reported unreadable, and otherwise missing.
  if (!state.bytes) return {std::nullopt, state.readOnly ? "the file cannot be read" : "the file is missing"};
  const std::string& bytes = *state.bytes;
  if (bytes.empty()) return {std::nullopt, "the file is empty"};
  const storage::IniDocument file(bytes, kSettingsPage);
  // The contents differ in every value they write, so at most one can pass the value test; content
  // 0 is tried first.
  for (int content = 0; content < 2; ++content) {
    const std::string& expectedBytes = contents[static_cast<size_t>(content)];
    const storage::IniDocument expected(expectedBytes, kSettingsPage);
    bool sameValues = true;
    for (const SettingsKey& checked : CheckedKeys()) {
      sameValues = sameValues && file.Find(checked.section, checked.key) == expected.Find(checked.section, checked.key);
    }
    if (!sameValues) continue;
    if (bytes == expectedBytes) return {content, {}};
    // The values match but the bytes do not, such as text outside the checked keys; reported with
    // both sizes and the first differing byte.
    return {std::nullopt, "reads as content " + std::to_string(content) + ", but its " + std::to_string(bytes.size()) +
                              " bytes differ from that content's " + std::to_string(expectedBytes.size()) +
                              " at byte " + std::to_string(FirstDifference(bytes, expectedBytes))};
  }
  // Matches neither content: reports the sizes, the prefix the file shares with each content, and
  // the value tally.
  return {std::nullopt, std::to_string(bytes.size()) + " bytes (the contents have " + std::to_string(contents[0].size()) +
                            " and " + std::to_string(contents[1].size()) + "), first difference at byte " +
                            std::to_string(FirstDifference(bytes, contents[0])) + " from content 0 and " +
                            std::to_string(FirstDifference(bytes, contents[1])) + " from content 1; " +
                            CompareValues(bytes, contents)};
}

}  // namespace qlx::soak
