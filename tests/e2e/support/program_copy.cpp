/*
 * Builds a scenario's copy of the program by copying the built executable, the two clips and the
 * simulated connect.dll into a folder, and reads and writes its settings file. Settings are
 * written as UTF-16 little-endian behind an FF FE mark. They are read back either in that form or
 * in the ANSI code page, both ending as UTF-8. IniValue then looks a key up in that text line by
 * line.
 */
#include "e2e/support/program_copy.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "platform/win32/wide_text.h"
#include "e2e/support/build_paths.h"

namespace qlx::e2e {

using platform::win32::Narrow;
using platform::win32::Widen;

namespace {

std::filesystem::path PathOf(const std::string& windowsPath) { return std::filesystem::path(Widen(windowsPath)); }

// Names that differ in length never match; otherwise each byte is compared after std::tolower.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// Trims spaces and tabs at both ends and a carriage return at the end, so lines of CRLF text split
// at '\n' lose their '\r'.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

void CopyOne(const std::string& from, const std::string& to) {
  std::error_code error;
  std::filesystem::copy_file(PathOf(from), PathOf(to), std::filesystem::copy_options::overwrite_existing, error);
  // ASSERT_FALSE here returns only from CopyOne, and the constructor goes on with the next copy.
  ASSERT_FALSE(error) << "cannot copy " << from << " to " << to << ": " << error.message();
}

}  // namespace

ProgramCopy::ProgramCopy(std::string folder) : folder_(std::move(folder)) {
  std::error_code error;
  // Making Data also makes the folder above it.
  std::filesystem::create_directories(PathOf(DataFolder()), error);
  EXPECT_FALSE(error) << "cannot make " << DataFolder();
  const std::string built = BuiltProgramFolder();
  CopyOne(built + "\\Quillox.exe", ExecutablePath());
  CopyOne(built + "\\Data\\L.avi", DataFolder() + "\\L.avi");
  CopyOne(built + "\\Data\\R.avi", DataFolder() + "\\R.avi");
  CopyOne(SimulatedConnectLibrary(), folder_ + "\\connect.dll");
}

void ProgramCopy::WriteSettings(const std::string& iniText) const { WriteSettingsFile(SettingsPath(), iniText); }

std::optional<std::string> ProgramCopy::ReadSettings() const { return ReadSettingsFile(SettingsPath()); }

void WriteSettingsFile(const std::string& path, const std::string& iniText) {
  const std::wstring wide = Widen(iniText);
  std::ofstream out(PathOf(path), std::ios::binary | std::ios::trunc);
  out.write("\xFF\xFE", 2);
  out.write(reinterpret_cast<const char*>(wide.data()), static_cast<std::streamsize>(wide.size() * sizeof(wchar_t)));
  ASSERT_TRUE(out.good()) << "cannot write " << path;
}

std::optional<std::string> ReadSettingsFile(const std::string& path) {
  std::ifstream in(PathOf(path), std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
    // An odd trailing byte is dropped by the division.
    std::wstring wide((bytes.size() - 2) / 2, L'\0');
    std::memcpy(wide.data(), bytes.data() + 2, wide.size() * sizeof(wchar_t));
    return Narrow(wide);
  }
  // Without a mark the file is in the system's ANSI code page.
  const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), length);
  return Narrow(wide);
}

std::optional<std::string> IniValue(const std::string& iniText, const std::string& section, const std::string& key) {
  bool inSection = false;
  size_t start = 0;
  // The loop runs while start <= size so that a last line without '\n' is read; after that line,
  // start passes the size and the loop ends.
  while (start <= iniText.size()) {
    size_t end = iniText.find('\n', start);
    if (end == std::string::npos) end = iniText.size();
    std::string_view line = Trimmed(std::string_view(iniText).substr(start, end - start));
    start = end + 1;
    // The byte-order mark of a decoded UTF-16 file may stand before the first section.
    if (line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    if (!line.empty() && line.front() == '[' && line.back() == ']') {
      // A section header sets inSection for every line up to the next header, so a repeated
      // section is searched again.
      inSection = SameName(line.substr(1, line.size() - 2), section);
      continue;
    }
    const size_t equals = line.find('=');
    // The first matching key in the section wins, and a line with no '=' is skipped.
    if (inSection && equals != std::string_view::npos && SameName(Trimmed(line.substr(0, equals)), key)) {
      return std::string(Trimmed(line.substr(equals + 1)));
    }
  }
  return std::nullopt;
}

}  // namespace qlx::e2e
