#pragma once
// Each test gets fresh test windows and runs the real uidriver.exe against them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "driver_test_windows.h"
#include "support/win32/uidriver_client.h"

namespace qlx::testing {

inline std::ostream& operator<<(std::ostream& os, const DriverRun& run) {
  return os << "exit " << run.exitCode << (run.timedOut ? " (timed out)" : "") << ", out \"" << run.out << "\", err \""
            << run.err << "\"";
}

class DriverTest : public ::testing::Test {
 protected:
  // The command, then the options naming the test's top-level window, then the rest.
  DriverRun OnTop(const std::string& command, std::initializer_list<std::string> rest = {}) {
    std::vector<std::string> words{command, "--caption", kTopCaption};
    words.insert(words.end(), rest);
    return RunUiDriver(words);
  }
  // The command on the control with this id of the top-level window.
  DriverRun OnControl(const std::string& command, int id, std::initializer_list<std::string> rest = {}) {
    std::vector<std::string> words{command, "--caption", kTopCaption, "--child-id", std::to_string(id)};
    words.insert(words.end(), rest);
    return RunUiDriver(words);
  }
  DriverRun Drive(std::vector<std::string> words) { return RunUiDriver(words); }

  DriverTestWindows windows;
};

// A failed run: exit code 1 and one line of reason on standard error, nothing on standard output.
inline void ExpectFailure(const DriverRun& run) {
  EXPECT_EQ(run.exitCode, 1) << run;
  EXPECT_EQ(run.out, "") << run;
  ASSERT_FALSE(run.err.empty()) << run;
  EXPECT_EQ(run.err.rfind("uidriver: ", 0), 0u) << run;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run;
}

}  // namespace qlx::testing
