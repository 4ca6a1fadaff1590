#pragma once
// The real operating-system services of the program, made once by the entry and handed to the App.
#include <optional>
#include <string>

#include "app/app.h"
#include "platform/command_runner.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_command_runner.h"
#include "platform/win32/win32_desktop_shell.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_host_names.h"
#include "platform/win32/win32_internet_probe.h"
#include "platform/win32/win32_internet_sharing.h"
#include "platform/win32/win32_key_digest.h"
#include "platform/win32/win32_sound_player.h"
#include "platform/win32/win32_startup_list.h"
#include "platform/win32/win32_web_client.h"
#include "platform/win32/tethering/win32_tethering_service.h"

namespace qlx::platform::win32 {

class ProgramServices {
 public:
  // `executablePath` is the program's own full path (UTF-8); commands run in the data folder beside
  // it, and connect.dll is taken from `connectLibraryPath`. The flag must outlive the services.
  ProgramServices(std::string executablePath, const std::wstring& connectLibraryPath,
                  const TerminationFlag& terminating);
  ProgramServices(const ProgramServices&) = delete;
  ProgramServices& operator=(const ProgramServices&) = delete;

  // What the App works through; valid while these services and `ui` live.
  app::AppServices ForApp(widgets::Backend& ui, std::optional<std::string> firstArgument);

  Win32InternetProbe& Internet() { return internet_; }

 private:
  std::string executablePath_;
  Win32FileSystem files_;
  Win32Clock clock_;
  Win32CommandRunner commands_;
  Win32InternetProbe internet_;
  Win32SoundPlayer sounds_;
  Win32HostNames hostNames_;
  Win32StartupList startupList_;
  Win32WebClient web_;
  Win32DesktopShell shell_;
  Win32KeyDigest digest_;
  Win32InternetSharing sharing_;
  tethering::Win32TetheringService tethering_;
};

}  // namespace qlx::platform::win32
