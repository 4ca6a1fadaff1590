#include "app/win32/win32_entry_platform.h"

#include <windows.h>
#include <shellapi.h>
#include <versionhelpers.h>

#include <utility>
#include <vector>

#include "app/win32/instance_claim.h"
#include "platform/win32/module_path.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform::win32 {
namespace {

// How long a second start waits for the running program to take the hand-over.
constexpr UINT kHandOverBoundMs = 5000;

ScopedHandle OpenQueryToken() {
  ScopedHandle token;
  if (OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, token.Receive())) return token;
  if (GetLastError() == ERROR_NO_TOKEN && OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Receive())) {
    return token;
  }
  return ScopedHandle();
}

}  // namespace

bool Win32EntryPlatform::IsUserAdmin() {
  ScopedHandle token = OpenQueryToken();
  if (!token) return false;
  DWORD size = 0;
  GetTokenInformation(token.get(), TokenGroups, nullptr, 0, &size);
  if (size == 0) return false;
  std::vector<unsigned char> buffer(size);
  if (!GetTokenInformation(token.get(), TokenGroups, buffer.data(), size, &size)) return false;

  SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
  ScopedSid administrators;
  if (!AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0,
                                0, 0, 0, 0, administrators.Receive())) {
    return false;
  }
  const auto* groups = reinterpret_cast<const TOKEN_GROUPS*>(buffer.data());
  // Under user account control the filtered token has the group without the enabled flag, so the
  // answer stays false until the program runs elevated.
  for (DWORD i = 0; i < groups->GroupCount; ++i) {
    const SID_AND_ATTRIBUTES& group = groups->Groups[i];
    if ((group.Attributes & SE_GROUP_ENABLED) != 0 && EqualSid(group.Sid, administrators.get())) return true;
  }
  return false;
}

bool Win32EntryPlatform::SupportsElevation() { return IsWindowsVistaOrGreater(); }

bool Win32EntryPlatform::RelaunchElevated(const std::string& parameters) {
  const std::wstring path = OwnExecutablePath();
  if (path.empty()) return false;
  const std::wstring wideParameters = Widen(parameters);
  HINSTANCE result = ShellExecuteW(nullptr, L"runas", path.c_str(),
                                   wideParameters.empty() ? nullptr : wideParameters.c_str(), nullptr,
                                   SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

bool Win32EntryPlatform::AnotherInstanceRunning() {
  InstanceClaim claim = ClaimInstance(Widen(app::kInstanceName));
  instanceMutex_ = std::move(claim.mutex);
  return !claim.first;
}

void Win32EntryPlatform::ActivateRunningInstance() {
  const std::wstring caption = Widen(app::kInstanceName);
  const std::wstring buttonClass = Widen(app::kActivationButtonClass);
  const std::wstring buttonText = Widen(app::kActivationButtonText);
  // Another top-level window may carry the same caption (a message box titled "Quillox", for one) and
  // come first in z-order; the click must reach the window that has the button, so look at each in
  // turn. FindWindowEx sees hidden windows too, so a window hidden in the tray is found.
  for (HWND window = FindWindowExW(nullptr, nullptr, nullptr, caption.c_str()); window != nullptr;
       window = FindWindowExW(nullptr, window, nullptr, caption.c_str())) {
    if (HWND button = FindWindowExW(window, nullptr, buttonClass.c_str(), buttonText.c_str())) {
      // The running program answers at once, even in the middle of a console command; one that does
      // not (stopped in a debugger, frozen) must not keep this start from ending.
      DWORD_PTR ignored = 0;
      SendMessageTimeoutW(button, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, kHandOverBoundMs, &ignored);
      return;
    }
  }
}

}  // namespace qlx::platform::win32
