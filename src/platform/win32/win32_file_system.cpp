/*
 * Wraps the Win32 file calls behind the program's file-system interface, widening each UTF-8 path
 * to UTF-16 before the call. Reads open files with every sharing mode. Plain writes truncate the
 * file in place, while atomic replacement writes a flushed sibling temporary and moves it over the
 * target. The existence and read-only queries go through one attribute lookup, and a failed lookup
 * counts as absent.
 */
#include "platform/win32/win32_file_system.h"

#include <windows.h>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/win32_access_rights.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform::win32 {
namespace {

// Readers share everything, so a scratch file that a command is still writing can be looked at.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

ScopedHandle OpenForReading(const std::string& path) {
  return ScopedHandle(CreateFileW(Widen(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
}

// WriteFile takes a 32-bit count, so the bytes go in pieces of at most 0x10000000 (256 MiB), and
// each pass drops only what was reported written; 600 MiB goes as 256, 256 and 88 MiB.
bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD chunk = bytes.size() > 0x10000000 ? 0x10000000 : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

std::optional<DWORD> Attributes(const std::string& path) {
  DWORD attributes = GetFileAttributesW(Widen(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  return attributes;
}

}  // namespace

// Reads 8 KiB at a time until a read returns zero bytes; a read that fails part-way returns
// nullopt rather than the bytes gathered so far.
std::optional<std::string> Win32FileSystem::ReadFile(const std::string& path) {
  ScopedHandle file = OpenForReading(path);
  if (!file) return std::nullopt;
  std::string content;
  char buffer[8192];
  for (;;) {
    DWORD got = 0;
    if (!::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) return std::nullopt;
    if (got == 0) break;
    content.append(buffer, got);
  }
  return content;
}

bool Win32FileSystem::CanOpenForReading(const std::string& path) {
  return static_cast<bool>(OpenForReading(path));
}

bool Win32FileSystem::WriteFile(const std::string& path, std::string_view bytes) {
  // CREATE_ALWAYS empties an existing file first, so a write that fails part-way leaves it
  // truncated or partly written; while it is open, others may read or delete it but not write to
  // it.
  ScopedHandle file(CreateFileW(Widen(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  return file && WriteAll(file.get(), bytes);
}

bool Win32FileSystem::ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
  // A missing target reads as not read-only and is created by the move; a read-only target is
  // refused before any temporary is written.
  if (IsReadOnly(path).value_or(false)) return false;
  const std::wstring target = Widen(path);
  const std::wstring temp = target + L".new~";
  {
    // No sharing keeps other writers off the temporary; the flush puts the bytes on disk before
    // the move makes them the target, so an interruption leaves either the old file or the new
    // one.
    ScopedHandle file(CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    if (!WriteAll(file.get(), bytes) || !FlushFileBuffers(file.get())) {
      // The handle is closed first because a file held open without delete sharing cannot be
      // deleted.
      file.Reset();
      DeleteFileW(temp.c_str());
      return false;
    }
  }
  if (!MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileW(temp.c_str());
    return false;
  }
  return true;
}

bool Win32FileSystem::FileExists(const std::string& path) {
  auto attributes = Attributes(path);
  return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32FileSystem::DirectoryExists(const std::string& path) {
  auto attributes = Attributes(path);
  return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool Win32FileSystem::MakeDirectory(const std::string& path) {
  // An existing directory counts as success, but an existing file at that path does not.
  return CreateDirectoryW(Widen(path).c_str(), nullptr) || DirectoryExists(path);
}

std::optional<bool> Win32FileSystem::IsReadOnly(const std::string& path) {
  auto attributes = Attributes(path);
  if (!attributes) return std::nullopt;
  return (*attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool Win32FileSystem::SetReadOnly(const std::string& path, bool readOnly) {
  auto attributes = Attributes(path);
  if (!attributes) return false;
  // Only the read-only bit changes. Clearing it from a file whose only attribute is read-only
  // (0x1) leaves 0, which is passed as FILE_ATTRIBUTE_NORMAL instead.
  DWORD wanted = readOnly ? (*attributes | FILE_ATTRIBUTE_READONLY) : (*attributes & ~FILE_ATTRIBUTE_READONLY);
  if (wanted == 0) wanted = FILE_ATTRIBUTE_NORMAL;
  return SetFileAttributesW(Widen(path).c_str(), wanted) != 0;
}

bool Win32FileSystem::KeepFromOtherUsers(const std::string& folder) {
  // Full control for the system and the administrators, inherited by every file and folder inside
  // (those already there included); nothing from the folder above, where users may read or write.
  return GiveProtectedAccessList(folder, L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)");
}

std::optional<AccessRights> Win32FileSystem::ReadAccessRights(const std::string& path) {
  return ReadAccessRightsOf(path);
}

}  // namespace qlx::platform::win32
