#include "system_tool_stand_in.h"

#include <windows.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace qlx::soak {
namespace {

std::filesystem::path SystemFolder() {
  wchar_t folder[MAX_PATH + 1];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH + 1);
  // GetSystemDirectoryW returns 0 on failure and, when the buffer is too small, the size it would
  // need, so any length above MAX_PATH means the path did not fit.
  if (length == 0 || length > MAX_PATH) throw std::runtime_error("the system folder is unknown");
  return std::filesystem::path(std::wstring(folder, length));
}

}  // namespace

SystemToolStandIn::SystemToolStandIn(const std::filesystem::path& standIn, const std::wstring& toolFile)
    : tool_(SystemFolder() / toolFile), saved_(SystemFolder() / (toolFile + L".soak-saved")) {
  std::error_code error;
  // A side copy left from an earlier run is the real tool, so it goes back over whatever sits in
  // the tool's place first; the error this rename reports is overwritten by the next call's.
  if (std::filesystem::exists(saved_, error)) std::filesystem::rename(saved_, tool_, error);
  std::filesystem::rename(tool_, saved_, error);
  if (error) throw std::runtime_error("cannot set the system's tool aside: " + error.message());
  std::filesystem::copy_file(standIn, tool_, error);
  if (error) {
    // The real tool is put back before the throw, and the thrown message carries neither error.
    std::filesystem::rename(saved_, tool_, error);
    throw std::runtime_error("cannot put the stand-in in the system folder");
  }
}

// Both errors are dropped, so the destructor never throws.
SystemToolStandIn::~SystemToolStandIn() {
  std::error_code error;
  std::filesystem::remove(tool_, error);
  std::filesystem::rename(saved_, tool_, error);
}

}  // namespace qlx::soak
