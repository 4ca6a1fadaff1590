#pragma once
// Starting a process on a scenario's desktop.
#include <windows.h>

#include <string>

#include "platform/win32/scoped_handles.h"

namespace qlx::e2e {

// Starts `commandLine` on `desktop`, inheriting no handles, in `folder` (this program's folder when
// null). An empty process when the system refused; `lastError` then holds why.
platform::win32::ScopedProcess StartOnDesktop(std::wstring commandLine, const std::wstring& desktop,
                                              const wchar_t* folder, DWORD creationFlags, DWORD& lastError);

}  // namespace qlx::e2e
