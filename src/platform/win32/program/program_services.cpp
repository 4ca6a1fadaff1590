/*
 * Keeps the program's Win32 services, built from the executable's path, the connect library's path
 * and the termination flag, and joins them with a window backend into the app's set of services.
 */
#include "platform/win32/program/program_services.h"

#include <utility>

#include "hostednet/data_directory.h"
#include "platform/win32/program/system_code_pages.h"

namespace qlx::platform::win32 {

// commands_ reads executablePath_, not the moved-from parameter, so it relies on executablePath_
// being initialised first.
ProgramServices::ProgramServices(std::string executablePath, const std::wstring& connectLibraryPath,
                                 const TerminationFlag& terminating)
    : executablePath_(std::move(executablePath)),
      commands_(hostednet::DataDirectoryOf(hostednet::ExecutableFolderOf(executablePath_)), terminating),
      internet_(connectLibraryPath) {}

// The code pages are asked of the system on each call, and firstArgument is moved into the result.
app::AppServices ProgramServices::ForApp(widgets::Backend& ui, std::optional<std::string> firstArgument) {
  return app::AppServices{files_,
                          clock_,
                          commands_,
                          internet_,
                          sounds_,
                          hostNames_,
                          ui,
                          executablePath_,
                          SystemAnsiCodePage(),
                          SystemOemCodePage(),
                          std::move(firstArgument)};
}

}  // namespace qlx::platform::win32
