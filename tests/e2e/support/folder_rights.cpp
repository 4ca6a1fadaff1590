/*
 * Turns an SDDL string into a security descriptor and sets its discretionary access list on a
 * folder, marked protected so that entries inherited from the parent are dropped.
 */
#include "e2e/support/folder_rights.h"

#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

#include "platform/win32/wide_text.h"

namespace qlx::e2e {

bool GiveFolderRights(const std::string& folder, const wchar_t* rights) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(rights, SDDL_REVISION_1, &descriptor, nullptr)) {
    return false;
  }
  BOOL present = FALSE;
  BOOL defaulted = FALSE;
  PACL list = nullptr;
  bool given = false;
  // A string without a D: part yields no list, and the function then returns false without
  // touching the folder.
  if (GetSecurityDescriptorDacl(descriptor, &present, &list, &defaulted) && present) {
    std::wstring path = platform::win32::Widen(folder);
    given = SetNamedSecurityInfoW(path.data(), SE_FILE_OBJECT,
                                  DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                  list, nullptr) == ERROR_SUCCESS;
  }
  LocalFree(descriptor);
  return given;
}

}  // namespace qlx::e2e
