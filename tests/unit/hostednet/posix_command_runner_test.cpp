/*
 * Runs real commands through /bin/sh with PosixCommandRunner and checks the scratch output file
 * the runner leaves in the data folder. The fixture builds that data folder under a temporary
 * directory, with a blank in its path. The runner gets the folder and a TerminationFlag that the
 * test shares with it. The cases cover byte-exact output, the working folder, exit status, an
 * empty output name, the timeout, and the flag being set before or during a run. They also cover
 * launch failures. Whenever a run is stopped or cancelled, the output file is expected to be
 * empty.
 */
#include "platform/posix/posix_command_runner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/posix/posix_file_system.h"
#include "support/temp_dir.h"

namespace qlx::platform {
namespace {

using std::chrono::steady_clock;

// Real processes through /bin/sh in a data directory whose path has blanks in it.
class PosixCommandRunnerTest : public ::testing::Test {
 protected:
  // The parent is made before Data, so each MakeDirectory call only has to create one level.
  PosixCommandRunnerTest() : data_(dir_.path() + "/Program Files/Data") {
    files_.MakeDirectory(dir_.path() + "/Program Files");
    files_.MakeDirectory(data_);
  }

  std::string DataFile(const std::string& name) const { return data_ + "/" + name; }
  std::optional<std::string> Read(const std::string& name) { return files_.ReadFile(DataFile(name)); }
  void Write(const std::string& name, std::string_view bytes) { ASSERT_TRUE(files_.WriteFile(DataFile(name), bytes)); }

  // Runs the command and gives its outcome and how long the call took.
  std::pair<CommandOutcome, std::chrono::milliseconds> Timed(PosixCommandRunner& runner, const std::string& line,
                                                              const std::string& output) {
    // steady_clock is monotonic, so changes to the wall clock cannot distort the measured
    // duration.
    const auto start = steady_clock::now();
    CommandOutcome outcome = runner.RunCommand(line, output, 0);
    return {outcome, std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - start)};
  }

  testing::TempDir dir_;
  PosixFileSystem files_;
  std::string data_;
  TerminationFlag terminating_;
};

TEST_F(PosixCommandRunnerTest, OutputFileHoldsExactlyTheBytesTheCommandWrote) {
  // Every byte value once, with line ends of both kinds among them.
  std::string format;
  std::string expected;
  for (int byte = 0; byte < 256; ++byte) {
    char escape[8];
    // Each byte becomes a three-digit octal escape such as \101, which printf turns back into that
    // byte. This way NUL and bytes above 127 reach the file too.
    std::snprintf(escape, sizeof escape, "\\%03o", byte);
    format += escape;
    expected += static_cast<char>(byte);
  }
  format += "\\015\\012end\\012";
  expected += "\r\nend\n";
  // Stale content is written first, so the check also shows the old file is replaced rather than
  // appended to.
  Write("QLX", "stale output that is longer than nothing\r\n");
  PosixCommandRunner runner(data_, terminating_);
  EXPECT_EQ(runner.RunCommand("printf '" + format + "'", "QLX", 0), CommandOutcome::Completed);
  EXPECT_EQ(Read("QLX"), expected);
}

TEST_F(PosixCommandRunnerTest, CommandRunsInTheDataDirectory) {
  PosixCommandRunner runner(data_, terminating_);
  EXPECT_EQ(runner.RunCommand("pwd -P", "QLX2", 0), CommandOutcome::Completed);
  char resolved[4096];
  // pwd -P prints the path with links resolved, and the temporary folder may itself sit behind a
  // link. The expected path therefore goes through realpath as well.
  ASSERT_NE(realpath(data_.c_str(), resolved), nullptr);
  EXPECT_EQ(Read("QLX2"), std::string(resolved) + "\n");
}

TEST_F(PosixCommandRunnerTest, FailingCommandStillCompletes) {
  PosixCommandRunner runner(data_, terminating_);
  // A non-zero exit status still counts as Completed, and the output written before the exit is
  // kept.
  EXPECT_EQ(runner.RunCommand("{ echo partial; exit 3; }", "QLX", 0), CommandOutcome::Completed);
  EXPECT_EQ(Read("QLX"), "partial\n");
}

TEST_F(PosixCommandRunnerTest, EmptyOutputNameRedirectsNothing) {
  for (const char* name : {"QLX", "QLX2", "QLX3", "QLX4"}) Write(name, "kept\r\n");
  PosixCommandRunner runner(data_, terminating_);
  // With no output name, the command's own redirect still lands in the data folder, and none of
  // the four scratch files is touched.
  EXPECT_EQ(runner.RunCommand("echo ran > marker", "", 0), CommandOutcome::Completed);
  EXPECT_EQ(Read("marker"), "ran\n");
  for (const char* name : {"QLX", "QLX2", "QLX3", "QLX4"}) EXPECT_EQ(Read(name), "kept\r\n") << name;
}

TEST_F(PosixCommandRunnerTest, CommandThatNeverEndsIsStoppedAtTheBoundAndItsOutputDropped) {
  PosixCommandRunner runner(data_, terminating_);
  runner.SetTimeoutMs(300);
  // The command prints a status line before hanging, so the file check shows that even text
  // already written is cleared when the timeout stops the command.
  const auto [outcome, took] = Timed(runner, "{ printf 'Status : Started'; sleep 100; }", "QLX");
  EXPECT_EQ(outcome, CommandOutcome::TimedOut);
  // 20 s is far below the 100 s sleep, so passing shows the command was stopped rather than waited
  // out.
  EXPECT_LT(took, std::chrono::seconds(20));
  EXPECT_EQ(Read("QLX"), "") << "partial output must not be read as an answer";
}

TEST_F(PosixCommandRunnerTest, StoppingACommandAlsoStopsWhatItStarted) {
  PosixCommandRunner runner(data_, terminating_);
  runner.SetTimeoutMs(300);
  // The subshell keeps appending to beat every 20 ms in the background while the foreground sleep
  // runs into the timeout.
  const std::string beat = "(while :; do printf x >> beat; sleep 0.02; done) & sleep 100";
  EXPECT_EQ(runner.RunCommand(beat, "QLX", 0), CommandOutcome::TimedOut);
  const auto before = Read("beat");
  ASSERT_TRUE(before.has_value()) << "the background loop never ran";
  // Waiting 300 ms would give a surviving loop time for about fifteen more appends, so an
  // unchanged file means the loop was stopped along with the command.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(Read("beat"), before) << "the background loop outlived the stopped command";
}

TEST_F(PosixCommandRunnerTest, TerminatingFlagStopsARunningCommand) {
  PosixCommandRunner runner(data_, terminating_);
  // The flag is set from another thread 200 ms into the run, while RunCommand is still waiting on
  // the command.
  std::thread setter([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    terminating_.Set();
  });
  const auto [outcome, took] = Timed(runner, "{ echo partial; sleep 100; }", "QLX");
  // The thread is joined before the checks, so it has finished with the fixture's flag.
  setter.join();
  EXPECT_EQ(outcome, CommandOutcome::Cancelled);
  EXPECT_LT(took, std::chrono::seconds(20));
  EXPECT_EQ(Read("QLX"), "");
}

TEST_F(PosixCommandRunnerTest, NothingStartsOnceTheProgramIsTerminating) {
  Write("QLX", "stale\r\n");
  // The flag is set before the runner exists, so the command is refused outright. No marker file
  // appears, and the stale answer is still cleared.
  terminating_.Set();
  PosixCommandRunner runner(data_, terminating_);
  EXPECT_EQ(runner.RunCommand("echo ran > marker", "QLX", 0), CommandOutcome::Cancelled);
  EXPECT_FALSE(files_.FileExists(DataFile("marker")));
  EXPECT_EQ(Read("QLX"), "");
}

TEST_F(PosixCommandRunnerTest, LaunchFailureReturnsAtOnceAndLeavesNoStaleOutput) {
  const struct {
    const char* shell;
    bool missingDirectory;
  } cases[] = {{"/no/such/shell", false}, {"/bin/sh", true}};
  for (const auto& c : cases) {
    Write("QLX", "    Status                 : Started\r\n");
    PosixCommandRunner runner(c.missingDirectory ? data_ + "/missing" : data_, terminating_);
    runner.SetShellPath(c.shell);
    const auto [outcome, took] = Timed(runner, "sleep 100", "QLX");
    EXPECT_EQ(outcome, CommandOutcome::LaunchFailed) << c.shell;
    EXPECT_LT(took, std::chrono::seconds(20));
    // With the missing folder, the runner's scratch file would lie under data_/missing. The file
    // read here is not the runner's, so it is only checked in the shell case.
    if (!c.missingDirectory) {
      EXPECT_EQ(Read("QLX"), "") << c.shell;
    }
  }
}

}  // namespace
}  // namespace qlx::platform
