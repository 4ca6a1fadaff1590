#include "e2e/support/program_copy.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstring>
#include <iterator>

#include "platform/win32/wide_text.h"
#include "e2e/support/build_paths.h"

namespace qlx::e2e {

using platform::win32::Narrow;
using platform::win32::Widen;

namespace {

std::filesystem::path PathOf(const std::string& windowsPath) { return std::filesystem::path(Widen(windowsPath)); }

void CopyOne(const std::string& from, const std::string& to) {
  std::error_code error;
  std::filesystem::copy_file(PathOf(from), PathOf(to), std::filesystem::copy_options::overwrite_existing, error);
  ASSERT_FALSE(error) << "cannot copy " << from << " to " << to << ": " << error.message();
}

}  // namespace

ProgramCopy::ProgramCopy(std::string folder) : folder_(std::move(folder)) {
  std::error_code error;
  std::filesystem::create_directories(PathOf(DataFolder()), error);
  EXPECT_FALSE(error) << "cannot make " << DataFolder();
  const std::string built = BuiltProgramFolder();
  CopyOne(built + "\\Quillox.exe", ExecutablePath());
  CopyOne(built + "\\Data\\L.avi", DataFolder() + "\\L.avi");
  CopyOne(built + "\\Data\\R.avi", DataFolder() + "\\R.avi");
  CopyOne(SimulatedConnectLibrary(), folder_ + "\\connect.dll");
}

void ProgramCopy::WriteSettings(const std::string& iniText) const {
  const std::wstring wide = Widen(iniText);
  std::ofstream out(PathOf(SettingsPath()), std::ios::binary | std::ios::trunc);
  out.write("\xFF\xFE", 2);
  out.write(reinterpret_cast<const char*>(wide.data()), static_cast<std::streamsize>(wide.size() * sizeof(wchar_t)));
  ASSERT_TRUE(out.good()) << "cannot write " << SettingsPath();
}

std::optional<std::string> ProgramCopy::ReadSettings() const {
  std::ifstream in(PathOf(SettingsPath()), std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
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

}  // namespace qlx::e2e
