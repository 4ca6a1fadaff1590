/*
 * Supplies the Windows entry point and platform hooks of the host program: wmain narrows each wide
 * argument to UTF-8, program name included, and returns RunHostProgram's result as the exit code.
 */
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "app/host_program.h"
#include "platform/win32/wide_text.h"
#include "win32/module_state_path.h"
#include "win32/state_change_event.h"

namespace qlx::hostsim {

using platform::win32::Narrow;
using platform::win32::Widen;

std::string ProgramFolder() { return ModuleFolder(nullptr); }

std::optional<std::string> EnvironmentVariable(const char* name) { return EnvironmentValue(Widen(name)); }

void WriteStandardOutput(std::string_view bytes) {
  // Console tools write bytes as they are; text mode would turn every LF into CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  // Flushing after each write keeps the output in order when stdout and stderr share a console or
  // a pipe.
  std::fflush(stdout);
}

void WriteStandardError(std::string_view text) {
  // stderr gets the same binary mode, so error text also keeps bare LF line ends.
  _setmode(_fileno(stderr), _O_BINARY);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

void AnnounceStateWritten(const std::string& statePath) { AnnounceStateChange(statePath); }

}  // namespace qlx::hostsim

int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  for (int i = 0; i < argc; ++i) args.push_back(qlx::platform::win32::Narrow(argv[i]));
  return qlx::hostsim::RunHostProgram(args);
}
