#pragma once
// Access lists the scenarios give the program's folder: the installer's, and one that lets everyone
// change it, as a copy unpacked where any user may write. Wine keeps no access lists; it turns what a
// list grants everyone into the folder's mode bits, which it reads back as an entry for everyone.
#include <string>

namespace qlx::e2e {

// The system and the administrators full control, users read and run.
inline constexpr const wchar_t* kInstalledFolderRights = L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)";
inline constexpr const wchar_t* kOpenFolderRights = L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;FA;;;WD)";

// Gives the folder the protected access list written in the system's text form; false when refused.
bool GiveFolderRights(const std::string& folder, const wchar_t* rights);

}  // namespace qlx::e2e
