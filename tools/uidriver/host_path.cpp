#include "host_path.h"

#include <windows.h>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"

namespace qlx::uidriver {

std::wstring HostPath(const std::string& utf8Path) {
  std::wstring path = platform::win32::Widen(utf8Path);
  if (path.empty() || path[0] != L'/' || (path.size() > 1 && path[1] == L'/')) return path;
  // Only Wine's kernel32 has this export; on Windows a leading slash keeps its own meaning.
  using DosName = wchar_t*(__cdecl*)(const char*);
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  FARPROC found = kernel ? GetProcAddress(kernel, "wine_get_dos_file_name") : nullptr;
  if (!found) return path;
  auto convert = reinterpret_cast<DosName>(reinterpret_cast<void*>(found));
  const platform::win32::ScopedHeapMemory<wchar_t> dos(convert(utf8Path.c_str()));
  if (!dos) return path;
  return std::wstring(dos.get());
}

}  // namespace qlx::uidriver
