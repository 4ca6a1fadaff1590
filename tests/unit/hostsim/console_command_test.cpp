// Which tool a command line reaches, the commands that are only recorded, and the faults.
#include <gtest/gtest.h>

#include "console_lines.h"
#include "faults.h"

namespace qlx::hostsim::testing {
namespace {

// ProgramName reduces argv[0] to the bare program name. Both "\" and "/" count as folder
// separators, even mixed in one path as in the Z: case. A trailing ".exe" or ".com" is dropped in
// any letter case, while ".cpl" is kept. A name that is nothing but ".exe" stays whole rather than
// becoming empty.
TEST(ProgramName, FolderExtensionAndCaseAreIgnored) {
  const std::pair<const char*, const char*> cases[] = {
      {"netsh", "netsh"},
      {"NETSH.EXE", "netsh"},
      {"C:\\Windows\\System32\\netsh.exe", "netsh"},
      {"/build/hostsim/bin/ipconfig", "ipconfig"},
      {"Z:\\build\\bin/Arp.Exe", "arp"},
      {"ncpa.cpl", "ncpa.cpl"},
      {"control.com", "control"},
      {".exe", ".exe"},
  };
  // Streaming argv0 into the failure message shows which row of the table broke.
  for (const auto& [argv0, name] : cases) EXPECT_EQ(ProgramName(argv0), name) << argv0;
}

// Shutdown and control-panel commands have no simulated output; they are only appended to
// state.log. That append is why stateChanged is true even though nothing is printed. Each log
// entry stores the normalized program name, so "shutdown.exe" becomes "shutdown".
TEST(RecordedCommands, AreLoggedWithTheirArgumentsAndPrintNothing) {
  HostState state = DefaultState(Language::Russian);
  const std::vector<std::vector<std::string>> commands = {
      {"shutdown", "/p"},
      {"shutdown.exe", "/h"},
      {"control.exe", "/name", "Microsoft.NetworkAndSharingCenter"},
      {"ncpa.cpl"},
  };
  // The post-increment passes 100, 101, 102 and 103 to the four runs, and these values reappear as
  // the log timestamps below.
  std::int64_t now = 100;
  for (const auto& command : commands) {
    const CommandOutcome outcome = Exec(state, command, now++);
    EXPECT_EQ(outcome.output, "");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.stateChanged);
  }
  // ASSERT rather than EXPECT, so that the indexing into state.log below cannot run past the end
  // when fewer entries were logged.
  ASSERT_EQ(state.log.size(), 4u);
  EXPECT_EQ(state.log[0], (RecordedRun{100, "shutdown", {"/p"}}));
  EXPECT_EQ(state.log[1], (RecordedRun{101, "shutdown", {"/h"}}));
  EXPECT_EQ(state.log[2], (RecordedRun{102, "control", {"/name", "Microsoft.NetworkAndSharingCenter"}}));
  EXPECT_EQ(state.log[3], (RecordedRun{103, "ncpa.cpl", {}}));
}

// A name no tool claims gets exit code 9009 and the interpreter's message on the error stream
// only.
TEST(UnknownPrograms, GetTheInterpretersAnswer) {
  HostState state = DefaultState(Language::English);
  const CommandOutcome outcome = Exec(state, {"format", "c:"});
  EXPECT_EQ(outcome.exitCode, 9009);
  EXPECT_EQ(outcome.output, "");
  EXPECT_EQ(LineOf(outcome.errorOutput, 1), "'format' is not recognized as an internal or external command,");
  // Comparing the whole state with fresh defaults also shows that unknown commands are not logged.
  EXPECT_EQ(state, DefaultState(Language::English));
}

TEST(Faults, HangPrintsNothingAndChangesNothing) {
  HostState state = DefaultState(Language::Russian);
  // The last field, -1, is the run count that never runs out. A Hang fault stops the command
  // before its effect, so the hosted network stays stopped.
  state.faults.push_back(Fault{"netsh", FaultKind::Hang, 0, -1});
  const CommandOutcome outcome = Exec(state, {"netsh", "wlan", "start", "hostednetwork"});
  EXPECT_TRUE(outcome.hangs);
  EXPECT_EQ(outcome.output, "");
  EXPECT_FALSE(state.started);
  // Other programs are not touched by a fault of netsh.
  EXPECT_FALSE(Exec(state, {"ipconfig"}).hangs);
}

TEST(Faults, SpoilTheOutputAsSet) {
  HostState healthy = DefaultState(Language::Russian);
  healthy.started = true;
  // Reference output from a started host with no fault; every case below is judged against it.
  const std::string good = Exec(healthy, {"netsh", "wlan", "show", "hostednetwork"}).output;

  struct Case {
    FaultKind kind;
    std::int64_t amount;
  };
  // StopAfterLine is tried at 0 (empty output), 5, and 100, which is more lines than the output
  // has.
  for (const Case& c : {Case{FaultKind::Slow, 1500}, Case{FaultKind::Garbage, 0}, Case{FaultKind::StopAfterLine, 5},
                        Case{FaultKind::StopAfterLine, 0}, Case{FaultKind::StopAfterLine, 100}}) {
    HostState state = healthy;
    state.faults.push_back(Fault{"netsh", c.kind, c.amount, -1});
    const CommandOutcome outcome = Exec(state, {"netsh", "wlan", "show", "hostednetwork"});
    EXPECT_FALSE(outcome.hangs);
    switch (c.kind) {
      case FaultKind::Slow:
        EXPECT_EQ(outcome.delayMs, 1500);
        EXPECT_EQ(outcome.output, good);
        break;
      case FaultKind::Garbage: {
        EXPECT_EQ(outcome.delayMs, 0);
        const auto lines = SplitLines(outcome.output);
        ASSERT_GE(lines.size(), 16u);
        EXPECT_NE(lines[11], LineOf(good, 12));
        EXPECT_NE(lines[15], LineOf(good, 16));
        break;
      }
      case FaultKind::StopAfterLine: {
        const auto lines = SplitLines(outcome.output);
        // For example, amount 5 must give exactly 5 lines, while amount 100 gives all lines of the
        // good output.
        EXPECT_EQ(lines.size(), std::min<size_t>(c.amount, SplitLines(good).size()));
        // The cut output must be a byte prefix of the good one, so lines are dropped whole and
        // never altered.
        EXPECT_TRUE(good.starts_with(outcome.output));
        break;
      }
      case FaultKind::Hang:
        break;
    }
    // A fault set for every run stays.
    EXPECT_EQ(state.faults.size(), 1u);
    // An unlimited fault is not counted down, so running under it changes no state.
    EXPECT_FALSE(outcome.stateChanged);
  }
}

// A fault given 2 runs counts down on each run. After its last run it is removed from
// state.faults, and that removal is what the second run reports as stateChanged. The third run
// then gives the tool's normal output.
TEST(Faults, CountedFaultDisappearsAfterItsLastRun) {
  HostState state = DefaultState(Language::English);
  state.faults.push_back(Fault{"arp", FaultKind::Garbage, 0, 2});
  const std::string garbage = GarbageOutput();
  EXPECT_EQ(Exec(state, {"arp", "-a"}).output, garbage);
  EXPECT_EQ(state.faults.at(0).remainingRuns, 1);
  const CommandOutcome second = Exec(state, {"arp", "-a"});
  EXPECT_EQ(second.output, garbage);
  EXPECT_TRUE(second.stateChanged);
  EXPECT_TRUE(state.faults.empty());
  EXPECT_NE(Exec(state, {"arp", "-a"}).output, garbage);
}

TEST(Faults, FirstLinesKeepsWholeLines) {
  // Each kept line keeps its CR LF; a final line without CR LF is returned as it is, and a count
  // of 0 gives an empty string.
  EXPECT_EQ(FirstLines("a\r\nb\r\nc\r\n", 2), "a\r\nb\r\n");
  EXPECT_EQ(FirstLines("a\r\nb", 2), "a\r\nb");
  EXPECT_EQ(FirstLines("a\r\nb\r\n", 0), "");
}

}  // namespace
}  // namespace qlx::hostsim::testing
