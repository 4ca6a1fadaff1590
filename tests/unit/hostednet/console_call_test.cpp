/*
 * Tests ConsoleCall, which Console::Run returns, against a scripted runner that writes its answer
 * into an in-memory file system under /data. A call reports the runner's outcome and reads the
 * output file line by line. When its last owner ends, it empties that file. A moved-from call
 * leaves the file alone. A file that cannot be read gives empty output after a wait, measured on
 * the manual clock.
 */
#include "hostednet/console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manual_clock.h"
#include "support/storage_memory_file_system.h"

namespace qlx::hostednet {
namespace {

using testing::ManualClock;
using testing::StorageMemoryFileSystem;

// Folder shared by the runner and Console; output file names are joined to it.
constexpr const char* kData = "/data";

// Writes a given answer into the named output file and reports a given outcome, as the runner's
// contract says: an outcome other than Completed leaves the file empty.
class ScriptedRunner final : public platform::CommandRunner {
 public:
  explicit ScriptedRunner(StorageMemoryFileSystem& files) : files_(files) {}
  platform::CommandOutcome outcome = platform::CommandOutcome::Completed;
  std::string answer;
  std::vector<std::string> lines;

  // Records every command line. It writes the answer only for Completed and an empty file for any
  // other outcome. An empty output name writes nothing.
  platform::CommandOutcome RunCommand(std::string_view commandLine, std::string_view outputName, int) override {
    lines.emplace_back(commandLine);
    if (!outputName.empty()) {
      files_.Put(std::string(kData) + "/" + std::string(outputName),
                 outcome == platform::CommandOutcome::Completed ? answer : std::string());
    }
    return outcome;
  }

 private:
  StorageMemoryFileSystem& files_;
};

class ConsoleCallTest : public ::testing::Test {
 protected:
  StorageMemoryFileSystem files;
  ManualClock clock;
  ScriptedRunner runner{files};
  // Declared after runner and files, which it takes by reference, since members are built in
  // declaration order.
  Console console{runner, files, clock, kData};
  // nullopt means the file does not exist, as against an existing empty one.
  std::optional<std::string> Scratch() const { return files.Content(std::string(kData) + "/QLX"); }
};

TEST_F(ConsoleCallTest, HoldsTheOutcomeAndTheOutputAndEmptiesTheFileWhenItEnds) {
  struct Case {
    platform::CommandOutcome outcome;
    std::string line2;
  } cases[] = {
      {platform::CommandOutcome::Completed, "second"},
      {platform::CommandOutcome::TimedOut, ""},
      {platform::CommandOutcome::LaunchFailed, ""},
      {platform::CommandOutcome::Cancelled, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    runner.outcome = c.outcome;
    runner.answer = "first\r\nsecond\r\n";
    {
      const ConsoleCall call = console.Run("netsh wlan show hostednetwork", "QLX");
      EXPECT_EQ(call.Outcome(), c.outcome);
      EXPECT_EQ(call.Completed(), c.outcome == platform::CommandOutcome::Completed);
      EXPECT_EQ(call.Line(2), c.line2);
      EXPECT_EQ(call.Line(3), "");
    }
    EXPECT_EQ(Scratch(), "");
  }
}

TEST_F(ConsoleCallTest, AMovedCallEmptiesTheFileOnceWhenTheLastOwnerEnds) {
  runner.answer = "answer\r\n";
  std::optional<ConsoleCall> kept;
  {
    ConsoleCall call = console.Run("ipconfig", "QLX");
    // The answer moves into kept, which then becomes the only owner of the file.
    kept.emplace(std::move(call));
  }
  // The moved-from call ended without touching the file: the answer is still there to read.
  EXPECT_EQ(Scratch(), "answer\r\n");
  EXPECT_EQ(kept->Output(), "answer\r\n");
  kept.reset();
  EXPECT_EQ(Scratch(), "");
}

TEST_F(ConsoleCallTest, AnUnreadableOutputReadsEmptyAfterABoundedWait) {
  runner.answer = "answer";
  // Every read fails while this flag is set, although the runner still writes the answer.
  files.faults.lockedForReading = true;
  const ConsoleCall call = console.Run("ipconfig", "QLX");
  EXPECT_TRUE(call.Completed());
  EXPECT_EQ(call.Output(), "");
  // The wait sleeps on the manual clock instead of real time, so sleeps() counts it.
  EXPECT_GT(clock.sleeps(), 0) << "waited for the file a moment";
  // Cleared while call is still alive, so its end runs without the fault.
  files.faults.lockedForReading = false;
}

}  // namespace
}  // namespace qlx::hostednet
