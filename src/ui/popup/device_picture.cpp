/*
 * Maps a stored device type to its picture: the system icon library's icon when the library file
 * exists under the Windows folder, otherwise the program's own resource icon, both at the rows'
 * icon size.
 */
#include "ui/popup/device_picture.h"

#include "ui/resources/resource_ids.h"
#include "platform/file_system.h"

namespace qlx::ui {

int SystemIconNumberFor(int deviceType) {
  switch (deviceType) {
    case 2: return 42;  // telephone or smartphone
    case 3: return 46;  // printer
    case 4: return 61;  // player
    case 5: return 52;  // camera
    case 6: return 87;  // tablet
    // Every other type, 0 and 1 included, takes this default, just as ProgramIconFor falls back to
    // the computer icon.
    default: return 104;
  }
}

int ProgramIconFor(int deviceType) {
  switch (deviceType) {
    case 2: return QLX_RES_DEVICE_PHONE;
    case 3: return QLX_RES_DEVICE_PRINTER;
    case 4: return QLX_RES_DEVICE_PLAYER;
    case 5: return QLX_RES_DEVICE_CAMERA;
    case 6: return QLX_RES_DEVICE_TABLET;
    default: return QLX_RES_DEVICE_COMPUTER;
  }
}

std::string FindSystemIconLibrary(platform::FileSystem& files, std::string_view windowsFolder) {
  if (windowsFolder.empty()) return {};
  std::string library = files.Join(files.Join(windowsFolder, "system32"), "imageres.dll");
  // An absent file gives an empty path, which DevicePictureFor reads as using the program's own
  // icons.
  return files.FileExists(library) ? library : std::string();
}

widgets::Icon DevicePictureFor(int deviceType, const std::string& systemLibrary) {
  if (systemLibrary.empty()) return widgets::Icon::FromResource(ProgramIconFor(deviceType), kDeviceIconSize);
  return widgets::Icon::FromFile(systemLibrary, SystemIconNumberFor(deviceType), kDeviceIconSize);
}

}  // namespace qlx::ui
