#pragma once
// The fixture of every end-to-end scenario: a fresh copy of Quillox.exe, a fresh simulated host
// (Russian console, configured, stopped, no clients), the simulator first in PATH, and a desktop of a
// chosen size on which the program and the UI driver run. Programs the scenario started are ended
// when it ends. See tests/e2e/README.md.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/win32/scoped_handles.h"
#include "e2e/support/program_copy.h"
#include "e2e/support/simulated_host.h"
#include "support/win32/uidriver_client.h"

namespace qlx::e2e {

// A desktop of its own size. Wine makes it with that size on first use; each has its own taskbar
// and notification area, so scenarios on different desktops never see each other's windows.
struct Desktop {
  std::wstring name;
  int width = 0;
  int height = 0;
};
Desktop DesktopOfSize(int width, int height);

// One started Quillox.exe.
class RunningProgram {
 public:
  RunningProgram(platform::win32::ScopedHandle process, DWORD pid) : process_(std::move(process)), pid_(pid) {}
  DWORD Pid() const { return pid_; }
  std::string PidText() const { return std::to_string(pid_); }
  // The exit code once the process has ended within `timeoutMs`; nothing while it still runs.
  std::optional<DWORD> WaitForExit(unsigned timeoutMs) const;
  // Ends the process if it still runs, and any command it was running through cmd.exe.
  void Kill();

 private:
  static void EndOrphansOf(HANDLE process, DWORD pid);

  platform::win32::ScopedHandle process_;
  DWORD pid_;
};

class QuilloxScenario : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The desktop the next programs and driver runs use; 1366 by 768 unless a scenario changes it
  // before it launches anything.
  void UseDesktop(int width, int height) { desktop_ = DesktopOfSize(width, height); }
  const Desktop& CurrentDesktop() const { return desktop_; }

  // Starts the scenario's Quillox.exe with an optional first argument.
  RunningProgram& Launch(const std::optional<std::string>& argument = std::nullopt);
  // Starts another Quillox.exe (an installed one, say) the same way, in its own folder.
  RunningProgram& LaunchAt(const std::string& executablePath, const std::optional<std::string>& argument = std::nullopt);
  // Starts `count` copies as close together as the system allows: all are made suspended, then all
  // are let go at once.
  std::vector<RunningProgram*> LaunchTogether(int count);

  // Runs uidriver.exe on the scenario's desktop.
  testing::DriverRun Driver(const std::vector<std::string>& words, unsigned limitMs = 60000);
  // Runs it and expects success; the answer without its final line break.
  std::string Ask(const std::vector<std::string>& words, unsigned limitMs = 60000);

  // Times the window's answers to messages sent from another program for `ms` (uidriver's
  // answer-time), prints the figures, and expects the worst under a second. `when` names the moment
  // in the printed line and in a failure.
  void ExpectAnswersWithinASecond(const std::string& window, int ms, const std::string& when);

  // The main window of `program` (the window captioned "Quillox" that carries the hand-over button),
  // waited for up to `timeoutMs`; hidden or not. Its handle, for "--hwnd".
  std::string WaitForMainWindow(const RunningProgram& program, unsigned timeoutMs = 60000);

  // The texts of the program's warning window once it shows (the lines that are not empty), then
  // closes it with Enter, as the user does.
  std::vector<std::string> AnswerWarning(const RunningProgram& program);
  // Presses `button` without waiting for its handler, answers the warning it opens, and waits for the
  // button to be enabled again; returns the warning's texts.
  std::vector<std::string> WarningAfterClicking(const RunningProgram& program, const std::string& button);

  // The texts of every control of a window, hidden ones included, made comparable
  // (shown_captions.h).
  std::set<std::string> ControlTexts(const std::string& window);

  // Brings the scenario's desktop up (with its taskbar) once, and keeps it up for the rest of this
  // test program, also while no program runs on it; Launch and Driver do it themselves.
  void EnsureDesktop();
  // The scenario's own folder (Windows path), removed when the scenario passes.
  const std::string& WorkFolder() const { return workFolder_; }

  std::unique_ptr<SimulatedHost> host;
  std::unique_ptr<ProgramCopy> program;

 private:
  platform::win32::ScopedProcess Start(const std::string& executablePath, const std::optional<std::string>& argument,
                                       DWORD creationFlags);
  // Ended with the scenario.
  RunningProgram& Keep(platform::win32::ScopedProcess started);
  void LogDriverRun(const std::vector<std::string>& words, const testing::DriverRun& run, ULONGLONG elapsedMs);

  std::string workFolder_;
  Desktop desktop_;
  std::vector<std::unique_ptr<RunningProgram>> started_;
  std::wstring oldPath_;
  std::optional<std::wstring> oldState_;
};

// The lines of a driver answer.
std::vector<std::string> LinesOf(const std::string& text);
// The fields of one tab-separated record.
std::vector<std::string> FieldsOf(const std::string& record);
// The ARP table's address field, which the device list shows: 17 characters, padded with blanks.
std::string ArpField(const std::string& address);

}  // namespace qlx::e2e
