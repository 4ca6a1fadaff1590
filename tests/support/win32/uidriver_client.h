#pragma once
// Runs uidriver.exe from a Windows test program. The test's own windows keep answering messages
// while the driver works on them, and whatever the driver posted is handled before the call returns.
#include <string>
#include <string_view>
#include <vector>

namespace qlx::testing {

struct DriverRun {
  int exitCode = -1;
  std::string out;  // standard output, UTF-8
  std::string err;  // standard error, UTF-8
  bool timedOut = false;
};

// Runs the driver found beside this test program (copied there by qlx_uidriver_copy_beside) with
// `words` as its arguments. A driver still running after `limitMs` is ended and reported timedOut.
DriverRun RunUiDriver(const std::vector<std::string>& words, unsigned limitMs = 60000);

// The same on the named desktop (empty: this program's own): a driver sees only the windows of the
// desktop it runs on.
DriverRun RunUiDriverOnDesktop(const std::wstring& desktop, const std::vector<std::string>& words,
                               unsigned limitMs = 60000);

// Handles every message waiting in this thread's queue, and those that handling them posts.
void PumpPendingMessages();

// Keeps this thread's windows answering for `ms` milliseconds.
void PumpMessagesFor(unsigned ms);

// One argument quoted for a Windows command line, so that the C runtime hands it over unchanged.
std::wstring QuoteArgument(std::wstring_view argument);

}  // namespace qlx::testing
