// Quillox.exe: a window program (no console) whose entry takes the command line in UTF-16.
#include <windows.h>

#include "app/win32/run_program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  try {
    return qlx::platform::win32::RunProgram(GetCommandLineW());
  } catch (...) {
    return qlx::platform::win32::kExitStartupFailed;
  }
}
