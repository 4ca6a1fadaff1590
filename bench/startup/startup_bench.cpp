// How long Quillox.exe takes from its process start to a painted main window, and how much private
// memory it holds once started, each next to a minimal Win32 window program under the same Wine; and
// how long it takes to a filled window (the status in, the adapters listed, the device rows drawn)
// next to what its start-up commands cost by themselves. Quillox runs from a copy with its clips and
// the simulator's connect.dll, the simulator first in PATH, against a simulated host that is
// configured and stopped with two devices in range, with the device list shown and "Launch Access
// Point at program startup" on: the start-up then starts the network and lists the devices.
//
// "Painted" is taken as: a visible top-level window of the process exists and it answers a message
// sent to it, which a window program does once its first paint is done and it looks for messages.
// "Filled": the Start/Stop button reads "Stop", the adapter list holds more than its first entry and
// the device list holds both devices.
#include <windows.h>
#include <commctrl.h>
#include <psapi.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench_timing.h"
#include "hostednet/console_commands.h"
#include "hostednet/data_directory.h"
#include "platform/command_runner.h"
#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_command_runner.h"

namespace {

std::wstring WindowsPath(const char* unixPath) {
  std::wstring path = L"Z:";
  for (const char* c = unixPath; *c; ++c) path += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
  return path;
}

struct FoundWindow {
  DWORD pid;
  HWND window;
};

BOOL CALLBACK FindVisible(HWND window, LPARAM parameter) {
  auto* found = reinterpret_cast<FoundWindow*>(parameter);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (pid == found->pid && IsWindowVisible(window)) {
    found->window = window;
    return FALSE;
  }
  return TRUE;
}

// The private working set: pages of the working set that no other process shares. Where the
// system cannot list the working set, the committed private memory stands in for it.
double PrivateWorkingSetKb(HANDLE process) {
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  std::vector<ULONG_PTR> buffer(1 << 16);
  for (int attempt = 0; attempt < 6; ++attempt) {
    if (QueryWorkingSet(process, buffer.data(), static_cast<DWORD>(buffer.size() * sizeof(ULONG_PTR)))) {
      const auto* list = reinterpret_cast<const PSAPI_WORKING_SET_INFORMATION*>(buffer.data());
      size_t privatePages = 0;
      for (ULONG_PTR i = 0; i < list->NumberOfEntries; ++i) {
        if (!list->WorkingSetInfo[i].Shared) ++privatePages;
      }
      if (list->NumberOfEntries > 0) return static_cast<double>(privatePages) * system.dwPageSize / 1024.0;
      break;
    }
    if (GetLastError() != ERROR_BAD_LENGTH) break;
    buffer.resize(buffer.size() * 4);
  }
  double committed = 0;
  MEMORY_BASIC_INFORMATION region;
  for (const char* address = nullptr;
       VirtualQueryEx(process, address, &region, sizeof region) == sizeof region;
       address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) committed += static_cast<double>(region.RegionSize);
  }
  return committed / 1024.0;
}

struct Run {
  double startMs = -1;      // process start to painted window
  double privateKb = 0;     // its private working set once started
  double workingSetKb = 0;  // its whole working set, shared pages included
};

// Starts the program with its folder as working directory and notes when in `startMs`; no process
// when it cannot be started.
qlx::platform::win32::ScopedProcess StartProgram(const std::wstring& program, const std::wstring& folder,
                                                 double& startMs) {
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION created{};
  startMs = qlx::bench::NowMs();
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                      &startup, &created)) {
    std::fwprintf(stderr, L"cannot start %ls (error %lu)\n", program.c_str(), GetLastError());
    return {};
  }
  return qlx::platform::win32::ScopedProcess(created);
}

void EndProgram(const qlx::platform::win32::ScopedProcess& started) {
  TerminateProcess(started.process.get(), 0);
  WaitForSingleObject(started.process.get(), 10000);
}

Run StartAndMeasure(const std::wstring& program, const std::wstring& folder) {
  Run run;
  double start = 0;
  const qlx::platform::win32::ScopedProcess started = StartProgram(program, folder, start);
  if (!started.process) return run;
  const HANDLE process = started.process.get();
  FoundWindow found{GetProcessId(process), nullptr};
  while (!found.window && qlx::bench::NowMs() - start < 60000) {
    EnumWindows(FindVisible, reinterpret_cast<LPARAM>(&found));
    if (!found.window) Sleep(5);
  }
  if (found.window) {
    // A window program answers a sent message once its first paint is done and it looks for messages.
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(found.window, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &ignored);
    run.startMs = qlx::bench::NowMs() - start;
    // Memory once the program has settled after its start.
    Sleep(2000);
    run.privateKb = PrivateWorkingSetKb(process);
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (GetProcessMemoryInfo(process, &counters, sizeof counters)) {
      run.workingSetKb = static_cast<double>(counters.WorkingSetSize) / 1024.0;
    }
  }
  EndProgram(started);
  return run;
}

struct Figures {
  double startMs;
  double privateKb;
  double workingSetKb;
};

Figures Measure(const wchar_t* name, const std::wstring& program, const std::wstring& folder, int runs) {
  std::vector<double> starts, privates, workingSets;
  StartAndMeasure(program, folder);  // the first start also loads Wine's own libraries
  for (int i = 0; i < runs; ++i) {
    const Run run = StartAndMeasure(program, folder);
    if (run.startMs < 0) continue;
    starts.push_back(run.startMs);
    privates.push_back(run.privateKb);
    workingSets.push_back(run.workingSetKb);
  }
  if (starts.empty()) {
    std::fwprintf(stderr, L"%ls never showed a window\n", name);
    return {0, 0, 0};
  }
  const Figures figures{qlx::bench::Median(starts), qlx::bench::Median(privates), qlx::bench::Median(workingSets)};
  std::wprintf(L"%-16ls start to painted window %8.1f ms   private working set %8.0f KB   working set %8.0f KB   (median of %zu)\n",
               name, figures.startMs, figures.privateKb, figures.workingSetKb, starts.size());
  return figures;
}

// ---- the filled window -------------------------------------------------------------------------

constexpr const char* kDevices[][2] = {{"00:1a:2b:3c:4d:5e", "192.168.137.45"}, {"a4:5e:60:11:22:33", "192.168.137.46"}};

// The commands the start-up runs against that host, in their order, each with the scratch file the
// program gives it: the driver's answer (the host has the Mobile hotspot too, so the engine is chosen
// by whether the driver has a hosted network), the status and the adapter list, then the automatic
// start (the status, the start, the status again), the device pass (the clients, their addresses) and
// the showing's address prefix.
struct StartupCommand {
  std::string_view line;
  std::string_view output;
};
constexpr StartupCommand kStartupCommands[] = {
    {qlx::hostednet::kShowDriversCommand, qlx::hostednet::kScratchQlx},
    {qlx::hostednet::kShowHostedNetworkCommand, qlx::hostednet::kScratchQlx},
    {qlx::hostednet::kIpconfigCommand, qlx::hostednet::kScratchQlx},
    {qlx::hostednet::kShowHostedNetworkCommand, qlx::hostednet::kScratchQlx},
    {qlx::hostednet::kStartHostedNetworkCommand, qlx::hostednet::kScratchQlx},
    {qlx::hostednet::kShowHostedNetworkCommand, qlx::hostednet::kScratchQlx},
    {qlx::hostednet::kShowHostedNetworkCommand, qlx::hostednet::kScratchQlx3},
    {qlx::hostednet::kArpCommand, qlx::hostednet::kScratchQlx4},
    {qlx::hostednet::kIpconfigCommand, qlx::hostednet::kScratchQlx},
};

// Runs the simulator's control command and waits for it.
bool ControlHost(const std::wstring& hostsim, const std::wstring& arguments) {
  std::wstring commandLine = L"\"" + hostsim + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION created{};
  if (!CreateProcessW(hostsim.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                      &startup, &created)) {
    return false;
  }
  const qlx::platform::win32::ScopedProcess started(created);
  DWORD code = 1;
  return WaitForSingleObject(started.process.get(), 30000) == WAIT_OBJECT_0 &&
         GetExitCodeProcess(started.process.get(), &code) && code == 0;
}

// Configured, stopped, English, the two devices in range.
bool ResetHost(const std::wstring& hostsim) {
  bool done = ControlHost(hostsim, L"reset --lang en");
  for (const auto& device : kDevices) {
    done = done && ControlHost(hostsim, L"client add " + qlx::platform::win32::Widen(device[0]) + L" " +
                                            qlx::platform::win32::Widen(device[1]));
  }
  return done;
}

// What the start-up commands cost by themselves: each run by the program's own runner, in the data
// folder, in order, against a host just as the program finds it.
double CommandsMs(const std::wstring& hostsim, const std::wstring& dataFolder) {
  if (!ResetHost(hostsim)) return -1;
  qlx::platform::TerminationFlag terminating;
  qlx::platform::win32::Win32CommandRunner runner(qlx::platform::win32::Narrow(dataFolder), terminating);
  double total = 0;
  for (const StartupCommand& command : kStartupCommands) {
    const double began = qlx::bench::NowMs();
    if (runner.RunCommand(command.line, command.output, SW_HIDE) != qlx::platform::CommandOutcome::Completed) {
      std::fwprintf(stderr, L"a start-up command did not complete\n");
      return -1;
    }
    total += qlx::bench::NowMs() - began;
  }
  return total;
}

struct FilledCheck {
  bool stop = false;
  LRESULT adapters = 0;
  LRESULT rows = 0;
};

// The Start/Stop button reads "Stop". Read without a message (InternalGetWindowText), so that
// looking does not wait on, or slow, a program busy with its start-up.
BOOL CALLBACK FindStopButton(HWND control, LPARAM parameter) {
  auto* check = reinterpret_cast<FilledCheck*>(parameter);
  wchar_t className[64] = {};
  GetClassNameW(control, className, 64);
  wchar_t text[16] = {};
  if (lstrcmpW(className, L"TButton") == 0 && InternalGetWindowText(control, text, 16) > 0 &&
      lstrcmpW(text, L"Stop") == 0) {
    check->stop = true;
    return FALSE;
  }
  return TRUE;
}

// The lists' counts, which only a message to the program can tell.
BOOL CALLBACK CountListItems(HWND control, LPARAM parameter) {
  auto* check = reinterpret_cast<FilledCheck*>(parameter);
  wchar_t className[64] = {};
  GetClassNameW(control, className, 64);
  DWORD_PTR answer = 0;
  if (lstrcmpW(className, WC_COMBOBOXW) == 0) {
    // The first list is the adapters' (the sharing list holds "off" and nothing else here).
    if (check->adapters == 0 && SendMessageTimeoutW(control, CB_GETCOUNT, 0, 0, SMTO_NORMAL, 5000, &answer)) {
      check->adapters = static_cast<LRESULT>(answer);
    }
  } else if (lstrcmpW(className, WC_LISTVIEWW) == 0) {
    if (SendMessageTimeoutW(control, LVM_GETITEMCOUNT, 0, 0, SMTO_NORMAL, 5000, &answer)) {
      check->rows = static_cast<LRESULT>(answer);
    }
  }
  return TRUE;
}

// The lists fill before the button turns to "Stop" only in the order the start-up runs (adapters,
// start, devices), so the lists are asked once the button says the network runs.
bool Filled(HWND window) {
  FilledCheck check;
  EnumChildWindows(window, FindStopButton, reinterpret_cast<LPARAM>(&check));
  if (!check.stop) return false;
  EnumChildWindows(window, CountListItems, reinterpret_cast<LPARAM>(&check));
  return check.adapters > 1 && check.rows == static_cast<LRESULT>(std::size(kDevices));
}

// Process start to the filled window; below 0 when it never filled.
double StartToFilledMs(const std::wstring& program, const std::wstring& folder, const std::wstring& hostsim) {
  if (!ResetHost(hostsim)) return -1;
  double start = 0;
  const qlx::platform::win32::ScopedProcess started = StartProgram(program, folder, start);
  if (!started.process) return -1;
  double filledMs = -1;
  FoundWindow found{GetProcessId(started.process.get()), nullptr};
  while (qlx::bench::NowMs() - start < 60000) {
    if (!found.window) EnumWindows(FindVisible, reinterpret_cast<LPARAM>(&found));
    if (found.window && Filled(found.window)) {
      filledMs = qlx::bench::NowMs() - start;
      break;
    }
    Sleep(5);
  }
  EndProgram(started);
  return filledMs;
}

void Copy(const std::wstring& from, const std::wstring& to) {
  if (!CopyFileW(from.c_str(), to.c_str(), FALSE)) std::fwprintf(stderr, L"cannot copy %ls\n", from.c_str());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int runs = argc > 1 ? _wtoi(argv[1]) : 5;

  // A copy of the program in a folder of its own, as the end-to-end scenarios run it.
  wchar_t temp[MAX_PATH + 1];
  const std::wstring folder = std::wstring(temp, GetTempPathW(MAX_PATH + 1, temp)) + L"qlx-startup-bench-" +
                              std::to_wstring(GetCurrentProcessId());
  std::filesystem::create_directories(folder + L"\\Data");
  const std::wstring built = WindowsPath(QLX_BENCH_PROGRAM_DIR);
  Copy(built + L"\\Quillox.exe", folder + L"\\Quillox.exe");
  Copy(built + L"\\Data\\L.avi", folder + L"\\Data\\L.avi");
  Copy(built + L"\\Data\\R.avi", folder + L"\\Data\\R.avi");
  Copy(WindowsPath(QLX_BENCH_CONNECT_SIM), folder + L"\\connect.dll");
  {
    std::ofstream settings(std::filesystem::path(folder + L"\\Data\\Settings.ini"), std::ios::binary);
    settings << "[Setting]\r\nLanguage=English\r\nDevices=1\r\nAtStartup=1\r\n[Profile]\r\nFStart=0\r\n";
  }
  SetEnvironmentVariableW(L"HOSTSIM_STATE", (folder + L"\\host.state").c_str());
  wchar_t path[32768];
  const DWORD pathLength = GetEnvironmentVariableW(L"PATH", path, 32768);
  SetEnvironmentVariableW(L"PATH", (WindowsPath(QLX_BENCH_HOSTSIM_BIN_DIR) + L";" + std::wstring(path, pathLength)).c_str());

  const std::wstring minimal = WindowsPath(QLX_BENCH_MINIMAL_WINDOW);
  const std::wstring hostsim = WindowsPath(QLX_BENCH_HOSTSIM_BIN_DIR) + L"\\hostsim.exe";
  if (!ResetHost(hostsim)) std::fwprintf(stderr, L"cannot set up the simulated host with %ls\n", hostsim.c_str());
  std::wprintf(L"Start-up under Wine, %d runs each after one warm-up run\n", runs);
  const Figures baseline = Measure(L"minimal window", minimal, folder, runs);
  const Figures quillox = Measure(L"Quillox.exe", folder + L"\\Quillox.exe", folder, runs);
  if (baseline.startMs > 0 && baseline.privateKb > 0) {
    std::wprintf(L"Quillox / minimal: start-up time %.2f, private memory %.2f\n", quillox.startMs / baseline.startMs,
                 quillox.privateKb / baseline.privateKb);
  }

  std::vector<double> filled, commands;
  for (int i = 0; i < runs; ++i) {
    const double filledMs = StartToFilledMs(folder + L"\\Quillox.exe", folder, hostsim);
    const double commandsMs = CommandsMs(hostsim, folder + L"\\Data");
    if (filledMs < 0 || commandsMs < 0) continue;
    filled.push_back(filledMs);
    commands.push_back(commandsMs);
  }
  if (filled.empty()) {
    std::fwprintf(stderr, L"Quillox never showed a filled window\n");
  } else {
    const double filledMs = qlx::bench::Median(filled);
    const double commandsMs = qlx::bench::Median(commands);
    std::wprintf(L"%-16ls start to filled window %8.1f ms   its %zu start-up commands alone %8.1f ms   (median of %zu)\n",
                 L"Quillox.exe", filledMs, std::size(kStartupCommands), commandsMs, filled.size());
    if (baseline.startMs > 0) {
      std::wprintf(L"Quillox filled / (commands + minimal window): %.2f   (commands %.1f ms + minimal %.1f ms)\n",
                   filledMs / (commandsMs + baseline.startMs), commandsMs, baseline.startMs);
    }
  }
  if (baseline.startMs > 0) {
    std::wprintf(L"Quillox first paint / minimal window: %.2f\n", quillox.startMs / baseline.startMs);
  }
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  return 0;
}
