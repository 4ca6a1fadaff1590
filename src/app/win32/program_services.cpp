/*
 * Owns one of each Win32 service and lends them by reference, together with the window backend,
 * the paths, the code pages and the first argument, as the AppServices bundle. The command runner
 * works in the data folder derived from the executable's folder, and it and the tethering service
 * both use the one termination flag.
 */
#include "app/win32/program_services.h"

#include <utility>

#include "hostednet/data_directory.h"
#include "app/win32/system_code_pages.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform::win32 {
namespace {

// The Windows folder, where the system's icon library lives; empty when the system does not say.
std::string WindowsFolder() {
  // Starts with a MAX_PATH buffer. When that is too small, GetWindowsDirectoryW returns the size
  // it needs, terminator included, so the buffer is resized once and the call repeated.
  std::wstring folder(MAX_PATH, L'\0');
  UINT length = GetWindowsDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
  if (length > folder.size()) {
    folder.resize(length);
    length = GetWindowsDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
  }
  // Zero means the call failed, and a length still above the buffer means the folder did not fit
  // the second time; both give an empty string.
  if (length == 0 || length > folder.size()) return {};
  folder.resize(length);
  return Narrow(folder);
}

}  // namespace

// Members are set in declaration order, and executablePath_ comes before commands_, so the data
// folder is derived from the stored path and not from the moved-from parameter.
ProgramServices::ProgramServices(std::string executablePath, const std::wstring& connectLibraryPath,
                                 const TerminationFlag& terminating)
    : executablePath_(std::move(executablePath)),
      commands_(hostednet::DataDirectoryOf(hostednet::ExecutableFolderOf(executablePath_)), terminating),
      internet_(connectLibraryPath),
      tethering_(&terminating) {}

// Each reference points into these services, so the bundle must not outlive them. The code pages
// and the Windows folder are read from the system again at each call.
app::AppServices ProgramServices::ForApp(widgets::Backend& ui, std::optional<std::string> firstArgument) {
  return app::AppServices{files_,
                          clock_,
                          commands_,
                          internet_,
                          sounds_,
                          hostNames_,
                          startupList_,
                          web_,
                          shell_,
                          digest_,
                          sharing_,
                          tethering_,
                          ui,
                          executablePath_,
                          SystemAnsiCodePage(),
                          SystemOemCodePage(),
                          std::move(firstArgument),
                          WindowsFolder()};
}

}  // namespace qlx::platform::win32
