/*
 * Works on process-wide state: PATH gains a leading folder, and the running executable's path is
 * cut back to its folder.
 */
#include "support/win32/search_path.h"

#include <windows.h>

namespace qlx::testing {

std::wstring PutFolderFirstOnPath(const std::wstring& folder) {
  std::wstring oldPath(32767, L'\0');
  oldPath.resize(GetEnvironmentVariableW(L"PATH", oldPath.data(), static_cast<DWORD>(oldPath.size())));
  SetEnvironmentVariableW(L"PATH", (folder + L";" + oldPath).c_str());
  return oldPath;
}

std::wstring ProgramFolder() {
  wchar_t module[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, module, MAX_PATH);
  std::wstring folder(module, length);
  // Drops the last separator and the file name after it.
  folder.resize(folder.find_last_of(L"\\/"));
  return folder;
}

}  // namespace qlx::testing
