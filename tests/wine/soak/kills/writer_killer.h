#pragma once
// Starts the settings writer, lets it run into its loop of batches, and kills it with TerminateProcess
// a given time later, as a crash or a forced end would stop the program mid-write.
#include <windows.h>

#include <cstdint>
#include <string>

#include "platform/win32/scoped_handles.h"
#include "writer_signals.h"

namespace qlx::soak {

struct KillResult {
  enum class End { Killed, EndedByItself, Failed };
  End end = End::Failed;
  DWORD exitCode = 0;   // the writer's, when it ended by itself
  long batches = 0;     // batches the writer finished before it ended
  std::string failure;  // what went wrong, when the writer could not be started, awaited or killed
};

class WriterKiller {
 public:
  WriterKiller(std::wstring writerPath, std::string settingsPath);

  // Starts the writer with its first content, waits for its first batch, then `delayUs` microseconds
  // more, and kills it; returns once the writer is gone.
  KillResult RunAndKill(int firstContent, std::uint32_t delayUs);

 private:
  std::wstring writerPath_;
  std::wstring settingsPath_;
  std::wstring signalsName_;
  platform::win32::ScopedHandle started_;
  SharedBatchCount batches_;
};

}  // namespace qlx::soak
