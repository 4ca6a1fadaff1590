#include "platform/win32/search_paths.h"

#include <windows.h>

namespace qlx::platform::win32 {

bool SearchSystemFolderOnlyForLibraries() {
  // Looked up rather than imported: a system without it would refuse to start the program at all.
  using SetDefaultDllDirectoriesProc = BOOL(WINAPI*)(DWORD);
  const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  const FARPROC proc = kernel != nullptr ? GetProcAddress(kernel, "SetDefaultDllDirectories") : nullptr;
  if (proc != nullptr) {
    const auto setDefault = reinterpret_cast<SetDefaultDllDirectoriesProc>(reinterpret_cast<void*>(proc));
    if (setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32)) return true;
  }
  SetDllDirectoryW(L"");
  return false;
}

void SearchNoWorkingDirectoryForPrograms() { SetEnvironmentVariableW(L"NoDefaultCurrentDirectoryInExePath", L"1"); }

}  // namespace qlx::platform::win32
