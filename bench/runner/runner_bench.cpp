// Median wall time of RunCommand running a trivial console program through cmd, next to creating the
// same cmd process directly and waiting for it. The two are measured in pairs so that drift in the
// machine's load falls on both alike.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_command_runner.h"

namespace {

constexpr int kDefaultRuns = 30;
constexpr int kWarmUpRuns = 3;

using qlx::bench::Median;
using qlx::bench::NowMs;

std::wstring OwnFolder() {
  wchar_t module[MAX_PATH];
  std::wstring path(module, GetModuleFileNameW(nullptr, module, MAX_PATH));
  return path.substr(0, path.find_last_of(L"\\/"));
}

std::wstring SystemCmd() {
  wchar_t folder[MAX_PATH];
  UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  return std::wstring(folder, length) + L"\\cmd.exe";
}

// The same process the runner creates, created and awaited in the plainest way.
bool RunDirectly(const std::wstring& cmd, const std::wstring& directory) {
  std::wstring line = L"\"" + cmd + L"\" /d /v:off /c runner_bench_noop > QLX";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION created{};
  if (!CreateProcessW(cmd.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                      directory.c_str(), &startup, &created)) {
    return false;
  }
  const qlx::platform::win32::ScopedProcess process(created);
  WaitForSingleObject(process.process.get(), INFINITE);
  return true;
}

}  // namespace

// Optional argument: the number of measured runs of each kind (30 when not given).
int wmain(int argc, wchar_t** argv) {
  using qlx::platform::win32::Narrow;
  const int runs = argc > 1 && _wtoi(argv[1]) > 0 ? _wtoi(argv[1]) : kDefaultRuns;
  const std::wstring folder = OwnFolder();
  wchar_t oldPath[32767];
  const DWORD oldLength = GetEnvironmentVariableW(L"PATH", oldPath, 32767);
  SetEnvironmentVariableW(L"PATH", (folder + L";" + std::wstring(oldPath, oldLength)).c_str());

  wchar_t temp[MAX_PATH];
  const std::wstring data = std::wstring(temp, GetTempPathW(MAX_PATH, temp)) + L"qlx-runner-bench";
  CreateDirectoryW(data.c_str(), nullptr);
  const std::wstring cmd = SystemCmd();

  qlx::platform::TerminationFlag terminating;
  qlx::platform::win32::Win32CommandRunner runner(Narrow(data), terminating);

  std::vector<double> viaRunner;
  std::vector<double> direct;
  for (int run = -kWarmUpRuns; run < runs; ++run) {
    double runnerMs = 0;
    double directMs = 0;
    // Which of the two goes first alternates, so that neither always follows the other.
    for (int turn = 0; turn < 2; ++turn) {
      const double start = NowMs();
      if ((turn == 0) == (run % 2 == 0)) {
        if (runner.RunCommand("runner_bench_noop", "QLX", 0) != qlx::platform::CommandOutcome::Completed) {
          std::printf("RunCommand did not complete\n");
          return 1;
        }
        runnerMs = NowMs() - start;
      } else {
        if (!RunDirectly(cmd, data)) {
          std::printf("CreateProcessW failed: %lu\n", GetLastError());
          return 1;
        }
        directMs = NowMs() - start;
      }
    }
    if (run >= 0) {
      viaRunner.push_back(runnerMs);
      direct.push_back(directMs);
    }
  }
  DeleteFileW((data + L"\\QLX").c_str());
  RemoveDirectoryW(data.c_str());

  const double runnerMedian = Median(viaRunner);
  const double directMedian = Median(direct);
  std::printf("runs: %d each, after %d warm-up runs\n", runs, kWarmUpRuns);
  std::printf("RunCommand median:              %8.2f ms (min %.2f, max %.2f)\n", runnerMedian,
              *std::min_element(viaRunner.begin(), viaRunner.end()),
              *std::max_element(viaRunner.begin(), viaRunner.end()));
  std::printf("CreateProcessW + wait median:   %8.2f ms (min %.2f, max %.2f)\n", directMedian,
              *std::min_element(direct.begin(), direct.end()), *std::max_element(direct.begin(), direct.end()));
  std::printf("ratio: %.3f (target <= 1.05)\n", runnerMedian / directMedian);
  return 0;
}
