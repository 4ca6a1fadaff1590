#include "writer_killer.h"

#include <stdexcept>
#include <utility>

#include "platform/win32/wide_text.h"
#include "support/win32/process_start.h"
#include "support/win32/uidriver_client.h"

namespace qlx::soak {
namespace {

// The writer's start (a Wine process start) and its end after the kill take far less; a writer that
// needs longer is reported, not waited for.
constexpr DWORD kStartBoundMs = 60000;
constexpr DWORD kEndBoundMs = 60000;
constexpr UINT kKilledExitCode = 0x4B1;  // an exit code the writer never gives itself

void WaitMicroseconds(std::uint32_t delayUs) {
  LARGE_INTEGER frequency;
  LARGE_INTEGER now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&now);
  const long long until = now.QuadPart + frequency.QuadPart * delayUs / 1000000;
  // A spin: Sleep counts whole milliseconds, and the kill is meant to land anywhere in a batch.
  do {
    QueryPerformanceCounter(&now);
  } while (now.QuadPart < until);
}

}  // namespace

WriterKiller::WriterKiller(std::wstring writerPath, std::string settingsPath)
    : writerPath_(std::move(writerPath)),
      settingsPath_(platform::win32::Widen(settingsPath)),
      signalsName_(L"Local\\qlx-kill-soak-" + std::to_wstring(GetCurrentProcessId())),
      started_(CreateEventW(nullptr, TRUE, FALSE, StartedEventName(signalsName_).c_str())),
      batches_(SharedBatchCount::Make(signalsName_)) {
  if (!started_ || !batches_) throw std::runtime_error("the writer's signals cannot be made");
}

KillResult WriterKiller::RunAndKill(int firstContent, std::uint32_t delayUs) {
  KillResult result;
  if (!ResetEvent(started_.get())) {
    result.failure = "the start event cannot be reset";
    return result;
  }
  batches_.Reset();
  std::wstring line = testing::QuoteArgument(writerPath_) + L" " + testing::QuoteArgument(settingsPath_) + L" " +
                      testing::QuoteArgument(signalsName_) + (firstContent == 0 ? L" 0" : L" 1");
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION created{};
  if (!testing::StartProcess(writerPath_.c_str(), line.data(), FALSE, CREATE_NO_WINDOW, nullptr, startup, created)) {
    result.failure = "the writer cannot be started (error " + std::to_string(GetLastError()) + ")";
    return result;
  }
  const platform::win32::ScopedProcess writer(created);
  const HANDLE waitFor[] = {started_.get(), writer.process.get()};
  const DWORD woke = WaitForMultipleObjects(2, waitFor, FALSE, kStartBoundMs);
  if (woke == WAIT_OBJECT_0) {
    WaitMicroseconds(delayUs);
    TerminateProcess(writer.process.get(), kKilledExitCode);
  } else if (woke != WAIT_OBJECT_0 + 1) {
    TerminateProcess(writer.process.get(), kKilledExitCode);
    result.failure = "the writer did not finish its first batch within " + std::to_string(kStartBoundMs) + " ms";
  }
  if (WaitForSingleObject(writer.process.get(), kEndBoundMs) != WAIT_OBJECT_0) {
    result.failure = "the writer did not end within " + std::to_string(kEndBoundMs) + " ms of its kill";
    return result;
  }
  if (!result.failure.empty()) return result;
  result.batches = batches_.Read();
  if (!GetExitCodeProcess(writer.process.get(), &result.exitCode)) {
    result.failure = "the writer's exit code cannot be read";
    return result;
  }
  // A writer that failed a batch just before the kill has ended by itself all the same.
  result.end = result.exitCode == kKilledExitCode ? KillResult::End::Killed : KillResult::End::EndedByItself;
  return result;
}

}  // namespace qlx::soak
