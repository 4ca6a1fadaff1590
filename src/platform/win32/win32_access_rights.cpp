/*
 * Reads a path's owner, its access entries and the account the process runs as, giving each
 * account in its SID string form. It can also replace a path's access list with one parsed from
 * SDDL text, marked protected so that nothing is inherited from the folder above. A failing system
 * call shows up as nullopt, false or an empty account text.
 */
#include "platform/win32/win32_access_rights.h"

#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

#include <vector>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform::win32 {
namespace {

// Empty when the SID is null or cannot be converted; the text the system allocates is freed by
// ScopedLocalMemory.
std::string SidText(PSID sid) {
  LPWSTR text = nullptr;
  if (!sid || !ConvertSidToStringSidW(sid, &text)) return {};
  const ScopedLocalMemory<wchar_t> owned(text);
  return Narrow(text);
}

// The first GetTokenInformation call only asks for the needed size, and a size of zero means that
// query failed. Any failure gives an empty string.
std::string RunningAccount() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
  const ScopedHandle ownedToken(token);
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  if (size == 0) return {};
  std::vector<unsigned char> buffer(size);
  if (!GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) return {};
  return SidText(reinterpret_cast<const TOKEN_USER*>(buffer.data())->User.Sid);
}

// What one entry of the list allows or denies; nothing for the kinds that grant no access (audit
// entries, integrity labels).
std::optional<AccessEntry> EntryOf(const ACE_HEADER* header) {
  AccessEntry entry;
  // An inherit-only entry applies to what lies inside and inherits, not to the object itself; the
  // flag is kept so callers can weigh it.
  entry.inheritOnly = (header->AceFlags & INHERIT_ONLY_ACE) != 0;
  switch (header->AceType) {
    case ACCESS_ALLOWED_ACE_TYPE:
    case ACCESS_ALLOWED_CALLBACK_ACE_TYPE: {
      // The callback kind shares the plain kind's layout.
      const auto* allowed = reinterpret_cast<const ACCESS_ALLOWED_ACE*>(header);
      entry.rights = allowed->Mask;
      // The SID lies inside the entry itself, starting at SidStart, not behind a pointer.
      entry.account = SidText(const_cast<DWORD*>(&allowed->SidStart));
      return entry;
    }
    case ACCESS_ALLOWED_COMPOUND_ACE_TYPE:
    case ACCESS_ALLOWED_OBJECT_ACE_TYPE:
    case ACCESS_ALLOWED_CALLBACK_OBJECT_ACE_TYPE:
      // The mask follows the header in every kind; the account is left unnamed, so it counts as
      // anyone's.
      entry.rights = reinterpret_cast<const ACCESS_ALLOWED_ACE*>(header)->Mask;
      return entry;
    case ACCESS_DENIED_ACE_TYPE:
    case ACCESS_DENIED_CALLBACK_ACE_TYPE:
    case ACCESS_DENIED_OBJECT_ACE_TYPE:
    case ACCESS_DENIED_CALLBACK_OBJECT_ACE_TYPE:
      entry.rights = reinterpret_cast<const ACCESS_DENIED_ACE*>(header)->Mask;
      // Allowing entries keep the default value of allows; only these kinds set it to false.
      entry.allows = false;
      return entry;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<AccessRights> ReadAccessRightsOf(const std::string& path) {
  const std::wstring wide = Widen(path);
  PSID owner = nullptr;
  PACL list = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  // The owner and the list both point into the descriptor, so they are read only while
  // ownedDescriptor still holds it.
  if (GetNamedSecurityInfoW(wide.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                            &owner, nullptr, &list, nullptr, &descriptor) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  const ScopedLocalMemory<void> ownedDescriptor(descriptor);
  AccessRights rights;
  rights.owner = SidText(owner);
  rights.runningAccount = RunningAccount();
  // A null list leaves rights.entries as AccessRights starts it, while a list that is present but
  // empty assigns an empty vector.
  if (list) {
    std::vector<AccessEntry> entries;
    for (DWORD index = 0; index < list->AceCount; ++index) {
      void* ace = nullptr;
      // One unreadable entry fails the whole read instead of giving back a partial list.
      if (!GetAce(list, index, &ace)) return std::nullopt;
      if (std::optional<AccessEntry> entry = EntryOf(static_cast<const ACE_HEADER*>(ace))) entries.push_back(*entry);
    }
    rights.entries = std::move(entries);
  }
  return rights;
}

bool GiveProtectedAccessList(const std::string& path, const wchar_t* list) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(list, SDDL_REVISION_1, &descriptor, nullptr)) return false;
  const ScopedLocalMemory<void> ownedDescriptor(descriptor);
  BOOL present = FALSE;
  BOOL defaulted = FALSE;
  PACL entries = nullptr;
  // Text with no access list part gives present == FALSE, and that counts as refused.
  if (!GetSecurityDescriptorDacl(descriptor, &present, &entries, &defaulted) || !present) return false;
  std::wstring wide = Widen(path);
  // Only the access list is written, so the owner and group stay as they are; the protected flag
  // cuts off inheritance from the parent.
  return SetNamedSecurityInfoW(wide.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                               nullptr, nullptr, entries, nullptr) == ERROR_SUCCESS;
}

}  // namespace qlx::platform::win32
