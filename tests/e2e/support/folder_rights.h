#pragma once
// Access lists the scenarios give the program's folder: the installer's, and one that lets everyone
// change it, as a copy unpacked where any user may write. Wine keeps no access lists; it turns what a
// list grants everyone into the folder's mode bits, which it reads back as an entry for everyone.
#include "platform/win32/win32_access_rights.h"

namespace qlx::e2e {

// The system and the administrators full control, users read and run.
inline constexpr const wchar_t* kInstalledFolderRights = L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)";
inline constexpr const wchar_t* kOpenFolderRights = L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;FA;;;WD)";

// Given with platform::win32::GiveProtectedAccessList, as the program gives its data folder its list.
using platform::win32::GiveProtectedAccessList;

}  // namespace qlx::e2e
