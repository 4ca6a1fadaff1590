/*
 * Test helpers that read machine state through Win32 and the C++ filesystem library, converting
 * between UTF-8 strings and wide Windows paths with Widen and Narrow. The registry readers share
 * OpenMachineKey, which opens a key under HKEY_LOCAL_MACHINE for querying in the 64-bit view and
 * yields an empty ScopedKey on failure. ShortcutTarget sets up COM only for the length of its own
 * call. Failures become an empty string, nullopt, false or an empty list rather than errors.
 */
#include "e2e/package/machine_state.h"

#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"

namespace qlx::e2e {

using platform::win32::Narrow;
using platform::win32::ScopedCom;
using platform::win32::ScopedKey;
using platform::win32::Widen;

namespace {

std::string KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  std::string folder;
  if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path))) folder = Narrow(path);
  // Freed whether or not the call succeeded; the shell may allocate even on failure, and
  // CoTaskMemFree ignores null.
  CoTaskMemFree(path);
  return folder;
}

}  // namespace

std::string ProgramFilesFolder() { return KnownFolder(FOLDERID_ProgramFiles); }
std::string CommonStartMenuProgramsFolder() { return KnownFolder(FOLDERID_CommonPrograms); }
std::string PublicDesktopFolder() { return KnownFolder(FOLDERID_PublicDesktop); }

namespace {

// The key in the 64-bit view, where a 64-bit installer writes; an empty key when it is missing.
ScopedKey OpenMachineKey(const std::string& key) {
  ScopedKey opened;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, Widen(key).c_str(), 0, KEY_QUERY_VALUE | KEY_WOW64_64KEY,
                    opened.Receive()) != ERROR_SUCCESS) {
    return {};
  }
  return opened;
}

}  // namespace

std::optional<std::string> MachineText(const std::string& key, const std::string& value) {
  const ScopedKey opened = OpenMachineKey(key);
  if (!opened) return std::nullopt;
  const std::wstring valueName = Widen(value);
  DWORD size = 0;
  // RRF_RT_REG_SZ makes a value of another type fail here, which gives nullopt.
  if (RegGetValueW(opened.get(), nullptr, valueName.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  // The first call gave the size in bytes, terminator included; one spare wchar_t is added, so 12
  // bytes make a buffer of 7.
  std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
  // The second call must be told the buffer's byte size, not the size the first call reported.
  size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  if (RegGetValueW(opened.get(), nullptr, valueName.c_str(), RRF_RT_REG_SZ, nullptr, text.data(), &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  // Cutting at the first NUL drops the terminator and the spare slot.
  text.resize(wcsnlen(text.c_str(), text.size()));
  return Narrow(text);
}

std::optional<unsigned long> MachineNumber(const std::string& key, const std::string& value) {
  const ScopedKey opened = OpenMachineKey(key);
  if (!opened) return std::nullopt;
  DWORD number = 0;
  DWORD size = sizeof number;
  if (RegGetValueW(opened.get(), nullptr, Widen(value).c_str(), RRF_RT_REG_DWORD, nullptr, &number, &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  return number;
}

bool MachineKeyExists(const std::string& key) { return static_cast<bool>(OpenMachineKey(key)); }

std::optional<std::string> ShortcutTarget(const std::string& shortcutPath) {
  // If this thread already has COM in another mode the call fails and CoUninitialize is skipped;
  // S_FALSE still counts as success and is balanced.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  std::optional<std::string> target;
  {
    // The inner block ends before CoUninitialize, so both interface holders are destroyed while
    // COM is still up.
    ScopedCom<IShellLinkW> link;
    ScopedCom<IPersistFile> file;
    wchar_t path[MAX_PATH] = {};
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   link.Receive())) &&
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, file.Receive())) &&
        SUCCEEDED(file->Load(Widen(shortcutPath).c_str(), STGM_READ)) &&
        SUCCEEDED(link->GetPath(path, MAX_PATH, nullptr, 0))) {
      target = Narrow(path);
    }
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return target;
}

std::vector<std::string> FilesBelow(const std::string& folder) {
  std::vector<std::string> files;
  const std::filesystem::path root(Widen(folder));
  std::error_code error;
  // With the error_code overloads, a missing folder or an unreadable entry ends the walk instead
  // of throwing, leaving the files found so far.
  for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error)) files.push_back(Narrow(it->path().lexically_relative(root).wstring()));
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool PathExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::path(Widen(path)), error);
}

bool RemoveFolderTree(const std::string& folder) {
  const std::filesystem::path root(Widen(folder));
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
    // Clearing attributes first lets remove_all delete read-only files.
    SetFileAttributesW(it->path().c_str(), FILE_ATTRIBUTE_NORMAL);
  }
  std::filesystem::remove_all(root, error);
  return !std::filesystem::exists(root, error);
}

std::optional<std::string> FileBytes(const std::string& path) {
  std::ifstream in(std::filesystem::path(Widen(path)), std::ios::binary);
  if (!in) return std::nullopt;
  // The extra parentheses keep the first iterator from being parsed as a function declaration.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace qlx::e2e
