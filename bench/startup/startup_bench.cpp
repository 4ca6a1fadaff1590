// How long Quillox.exe takes from its process start to a painted main window, and how much private
// memory it holds once started, each next to a minimal Win32 window program under the same Wine.
// Quillox runs from a copy with its clips and the simulator's connect.dll, the simulator first in
// PATH and a fresh simulated host (configured, stopped), with the device list shown.
//
// "Painted" is taken as: a visible top-level window of the process exists and the process has gone
// idle (WaitForInputIdle) after it appeared, so its first paint has been handled.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "platform/win32/scoped_handles.h"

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

Run StartAndMeasure(const std::wstring& program, const std::wstring& folder) {
  Run run;
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION created{};
  const double start = qlx::bench::NowMs();
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                      &startup, &created)) {
    std::fwprintf(stderr, L"cannot start %ls (error %lu)\n", program.c_str(), GetLastError());
    return run;
  }
  const qlx::platform::win32::ScopedProcess started(created);
  const HANDLE process = started.process.get();
  FoundWindow found{created.dwProcessId, nullptr};
  while (!found.window && qlx::bench::NowMs() - start < 60000) {
    EnumWindows(FindVisible, reinterpret_cast<LPARAM>(&found));
    if (!found.window) Sleep(5);
  }
  if (found.window) {
    WaitForInputIdle(process, 30000);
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
  TerminateProcess(process, 0);
  WaitForSingleObject(process, 10000);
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
    settings << "[Setting]\r\nLanguage=English\r\nDevices=1\r\n[Profile]\r\nFStart=0\r\n";
  }
  SetEnvironmentVariableW(L"HOSTSIM_STATE", (folder + L"\\host.state").c_str());
  wchar_t path[32768];
  const DWORD pathLength = GetEnvironmentVariableW(L"PATH", path, 32768);
  SetEnvironmentVariableW(L"PATH", (WindowsPath(QLX_BENCH_HOSTSIM_BIN_DIR) + L";" + std::wstring(path, pathLength)).c_str());

  const std::wstring minimal = WindowsPath(QLX_BENCH_MINIMAL_WINDOW);
  std::wprintf(L"Start-up under Wine, %d runs each after one warm-up run\n", runs);
  const Figures baseline = Measure(L"minimal window", minimal, folder, runs);
  const Figures quillox = Measure(L"Quillox.exe", folder + L"\\Quillox.exe", folder, runs);
  if (baseline.startMs > 0 && baseline.privateKb > 0) {
    std::wprintf(L"Quillox / minimal: start-up time %.2f, private memory %.2f\n", quillox.startMs / baseline.startMs,
                 quillox.privateKb / baseline.privateKb);
  }
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  return 0;
}
