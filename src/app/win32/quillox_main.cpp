// Quillox.exe: a window program (no console) whose entry takes the command line in UTF-16.
#include <windows.h>

#include "app/win32/run_program.h"
#include "platform/trace.h"
#include "platform/win32/search_paths.h"
#include "platform/win32/win32_trace.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // Before anything loads a library: the program runs elevated, and must not load one planted beside it.
  qlx::platform::win32::SearchSystemFolderOnlyForLibraries();
  qlx::platform::win32::SearchNoWorkingDirectoryForPrograms();
  qlx::platform::win32::Win32Trace trace;
  try {
    return qlx::platform::win32::RunProgram(GetCommandLineW(), trace);
  } catch (...) {
    // Nothing is above the entry to stop a failure: it is reported, and the process ends as one whose
    // windows could not be made.
    trace.Report("program entry", qlx::platform::CurrentExceptionText());
    return qlx::platform::win32::kExitStartupFailed;
  }
}
