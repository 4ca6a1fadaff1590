// The kill soak's writer: applies write batches to the settings file through the program's store over
// the Win32 file system, contents 0 and 1 in turn, until it is killed. After its first batch it sets
// its started event, so that the kill lands in the loop rather than in the program's start, and it
// counts every finished batch where the soak reads it (writer_signals.h).
//
//   settings_kill_writer SETTINGS_PATH SIGNALS_BASE_NAME FIRST_CONTENT
//
// It ends by itself only when a batch fails: exit code 3, the reason on standard error.
#include <windows.h>

#include <string>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_file_system.h"
#include "settings_contents.h"
#include "soak_console.h"
#include "writer_signals.h"

int wmain(int argc, wchar_t** argv) {
  if (argc != 4 || (std::wstring(argv[3]) != L"0" && std::wstring(argv[3]) != L"1")) {
    qlx::soak::PrintError("usage: settings_kill_writer SETTINGS_PATH SIGNALS_BASE_NAME 0|1");
    return 2;
  }
  const qlx::platform::win32::ScopedHandle started(
      OpenEventW(EVENT_MODIFY_STATE, FALSE, qlx::soak::StartedEventName(argv[2]).c_str()));
  qlx::soak::SharedBatchCount batches = qlx::soak::SharedBatchCount::Open(argv[2]);
  if (!started || !batches) {
    qlx::soak::PrintError("settings_kill_writer: the soak's signals cannot be opened");
    return 2;
  }
  qlx::platform::win32::Win32FileSystem files;
  qlx::storage::SettingsStore store(files, qlx::platform::win32::Narrow(argv[1]), qlx::soak::kSettingsPage);
  int content = argv[3][0] == L'1' ? 1 : 0;
  try {
    qlx::soak::WriteContent(store, content);
    batches.Add();
    if (!SetEvent(started.get())) {
      qlx::soak::PrintError("settings_kill_writer: the event cannot be set");
      return 2;
    }
    for (;;) {
      content = 1 - content;
      qlx::soak::WriteContent(store, content);
      batches.Add();
    }
  } catch (const qlx::storage::SettingsError& failure) {
    qlx::soak::PrintError(std::string("settings_kill_writer: a batch failed: ") + failure.what());
    return 3;
  }
}
