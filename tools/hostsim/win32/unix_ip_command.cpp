// ip(8) run from the simulator's Windows program under Wine. Wine starts a Unix program that
// CreateProcess names, but gives no handle to wait for it nor its exit code; so the program runs
// through /bin/sh, which writes ip's exit code into a file that hostsim waits for.
#include <windows.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/host_program.h"
#include "platform/win32/wide_text.h"

namespace qlx::hostsim {

using platform::win32::Widen;

namespace {

// How long ip may take before hostsim reports it as failed.
constexpr DWORD kIpTimeoutMs = 10000;

std::string ResultFileName() {
  static std::atomic<unsigned> count{0};
  return "qlx-hostsim-ip-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount64()) +
         "-" + std::to_string(count++) + ".rc";
}

}  // namespace

bool RunIpCommand(const std::vector<std::string>& args, std::string* error) {
  // The arguments are checked names, addresses and keywords: nothing a shell would take apart.
  std::string ip = "ip";
  for (const std::string& arg : args) ip += ' ' + arg;
  const std::string name = ResultFileName();
  const std::string unixResult = "/tmp/" + name;
  const std::string script = "PATH=/usr/sbin:/usr/bin:/sbin:/bin; " + ip + "; echo $? > " + unixResult +
                             ".part && mv " + unixResult + ".part " + unixResult;
  std::wstring commandLine = L"/bin/sh -c \"" + Widen(script) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(L"Z:\\bin\\sh", commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    *error = "/bin/sh could not be started (error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  if (process.hThread) CloseHandle(process.hThread);
  if (process.hProcess) CloseHandle(process.hProcess);
  const std::wstring result = L"Z:\\tmp\\" + Widen(name);
  for (DWORD waited = 0; waited < kIpTimeoutMs; waited += 10) {
    if (GetFileAttributesW(result.c_str()) != INVALID_FILE_ATTRIBUTES) {
      int code = -1;
      std::ifstream(std::filesystem::path(result)) >> code;
      DeleteFileW(result.c_str());
      if (code == 0) return true;
      *error = ip + " ended with " + std::to_string(code);
      return false;
    }
    Sleep(10);
  }
  *error = ip + " did not end within " + std::to_string(kIpTimeoutMs / 1000) + " s";
  return false;
}

}  // namespace qlx::hostsim
