#include "app/win32/run_program.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "app/app.h"
#include "app/entry.h"
#include "ui/program/startup_error.h"
#include "platform/command_runner.h"
#include "platform/trace.h"
#include "platform/win32/module_path.h"
#include "app/win32/command_line.h"
#include "app/win32/program_services.h"
#include "app/win32/startup_failure_box.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/widgets/win32_backend.h"
#include "app/win32/win32_entry_platform.h"

namespace qlx::platform::win32 {
namespace {

int RunFirstInstance(std::optional<std::string> firstArgument, Trace& trace) {
  TerminationFlag terminating;
  // Declared in this order so that they go in reverse: the windows first, then the window layer
  // they were shown with, then the services they used.
  ProgramServices services(Narrow(OwnExecutablePath()), ConnectLibraryBesideProgram(), terminating);
  widgets::win32::Win32Backend ui(trace);
  app::App app(services.ForApp(ui, std::move(firstArgument)));
  try {
    app.CreateWindows();
  } catch (const ui::StartupFailure& failure) {
    ShowStartupFailure(failure.DataFolder());
    return kExitStartupFailed;
  } catch (...) {
    // Any other failure of the creation leaves no windows to go on with.
    trace.Report("creating the windows", CurrentExceptionText());
    return kExitStartupFailed;
  }
  try {
    app.Run();
  } catch (const app::WindowCreationFailure& failure) {
    trace.Report("creating the windows", failure.what());
    return kExitStartupFailed;
  } catch (...) {
    // The window procedure stops what the handlers throw; what gets here failed outside any handler,
    // and ends the program as a closed main window does.
    trace.Report("message loop", CurrentExceptionText());
  }
  // A command still running (or started while the windows go) is stopped rather than waited for.
  terminating.Set();
  return kExitDone;
}

}  // namespace

int RunProgram(const wchar_t* commandLine, Trace& trace) {
  std::optional<std::string> firstArgument = FirstArgumentOf(commandLine);
  // Holds the instance mutex for as long as this process runs.
  Win32EntryPlatform entry;
  if (app::DecideEntry(entry, firstArgument) != app::EntryOutcome::StartNormally) return kExitDone;
  return RunFirstInstance(std::move(firstArgument), trace);
}

}  // namespace qlx::platform::win32
