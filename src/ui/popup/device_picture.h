#pragma once
// Which picture a device row shows for the device's stored type: an icon of the system icon library
// where the system has it, otherwise the program's own icon for the type.
#include <string>
#include <string_view>

#include "widgets/icon.h"

namespace qlx::platform {
class FileSystem;
}

namespace qlx::ui {

// The size of a system icon as the rows show it.
inline constexpr widgets::Size kDeviceIconSize = {32, 32};

// The icon number (from 0) in the system icon library for a stored device type.
int SystemIconNumberFor(int deviceType);
// The program's own icon (a resource number) for a stored device type.
int ProgramIconFor(int deviceType);

// The system icon library's path under the Windows folder; empty when the folder is unknown or the
// library is not there (so the program's own icons are used).
std::string FindSystemIconLibrary(platform::FileSystem& files, std::string_view windowsFolder);

// With an empty library path, the program's own icon.
widgets::Icon DevicePictureFor(int deviceType, const std::string& systemLibrary);

}  // namespace qlx::ui
