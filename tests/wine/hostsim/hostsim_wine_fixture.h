#pragma once
// A test folder with its own state file, the simulator's programs first on PATH, and ways to run
// them through Wine's cmd as the program does: what every test of the simulator under Wine starts from.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host_state.h"
#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"
#include "state_file.h"
#include "state_path.h"
#include "support/win32/process_start.h"

namespace qlx::hostsim::testing {

using platform::win32::Narrow;
using platform::win32::ScopedHandle;
using platform::win32::ScopedProcess;
using platform::win32::Widen;

inline std::string BinFolder() { return WindowsPathForUnixPath(QLX_HOSTSIM_BIN_DIR); }
inline std::string ConnectSimPath() { return WindowsPathForUnixPath(QLX_HOSTSIM_CONNECT_SIM); }

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(std::filesystem::path(Widen(path)), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t end = bytes.find("\r\n", pos);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

class HostsimUnderWine : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    folder_ = Narrow(temp) + "qlx-hostsim-" + std::to_string(GetCurrentProcessId()) + "-" +
              std::to_string(GetTickCount64());
    ASSERT_TRUE(CreateDirectoryW(Widen(folder_).c_str(), nullptr));
    statePath_ = folder_ + "\\host.state";
    SetEnvironmentVariableW(L"HOSTSIM_STATE", Widen(statePath_).c_str());
    // The simulator's programs come before Wine's own netsh, ipconfig and arp.
    wchar_t path[32768];
    const DWORD length = GetEnvironmentVariableW(L"PATH", path, 32768);
    oldPath_.assign(path, length);
    SetEnvironmentVariableW(L"PATH", (Widen(BinFolder()) + L";" + oldPath_).c_str());
  }

  void TearDown() override {
    SetEnvironmentVariableW(L"PATH", oldPath_.c_str());
    SetEnvironmentVariableW(L"HOSTSIM_STATE", nullptr);
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(Widen(folder_)), ec);
  }

  // Starts a process with the command line, working in the test folder.
  ScopedHandle Start(const std::wstring& commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring line = commandLine;
    const BOOL created =
        qlx::testing::StartProcess(nullptr, line.data(), FALSE, CREATE_NO_WINDOW, Widen(folder_).c_str(), startup, process);
    EXPECT_TRUE(created) << Narrow(commandLine);
    if (!created) return ScopedHandle();
    ScopedProcess started(process);
    return std::move(started.process);
  }

  DWORD Wait(const ScopedHandle& process, DWORD timeoutMs = 30000) {
    if (!process) return 0xFFFFFFFF;
    EXPECT_EQ(WaitForSingleObject(process.get(), timeoutMs), WAIT_OBJECT_0);
    DWORD code = 0xFFFFFFFF;
    GetExitCodeProcess(process.get(), &code);
    return code;
  }

  // "cmd /c LINE" through the system's command interpreter, as the program runs its commands.
  DWORD Cmd(const std::string& line) {
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    return Wait(Start(L"\"" + std::wstring(system) + L"\\cmd.exe\" /c " + Widen(line)));
  }

  // The command's output as cmd redirected it into a file.
  std::string Output(const std::string& command) {
    Cmd(command + " > QLX");
    return ReadAll(folder_ + "\\QLX");
  }

  HostState State() {
    HostState state;
    std::string error;
    EXPECT_TRUE(StateFile(statePath_).Read(&state, &error)) << error;
    return state;
  }

  std::string folder_;
  std::string statePath_;
  std::wstring oldPath_;
};

}  // namespace qlx::hostsim::testing
