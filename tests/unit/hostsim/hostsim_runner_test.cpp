// The in-process runner: command lines reach the simulator as cmd would hand them over, and the
// answers land in the data directory's output files under the runner's contract.
#include "support/hostsim_runner.h"

#include <gtest/gtest.h>

#include "console_lines.h"
#include "hostednet/cmd_quote.h"
#include "platform/posix/posix_file_system.h"
#include "support/temp_dir.h"
#include "support/widgets_virtual_clock.h"

namespace qlx::hostsim::testing {
namespace {

using platform::CommandOutcome;

// Members are built in declaration order, so dir_, files_, host_ and clock_ all exist before
// runner_, which takes them. The host starts in Russian, so answer files hold Russian console
// text.
class HostsimRunnerTest : public ::testing::Test {
 protected:
  // A file that cannot be read comes back as "<missing>", which keeps an absent file apart from an
  // empty one.
  std::string Scratch(const std::string& name) { return files_.ReadFile(dir_.File(name)).value_or("<missing>"); }

  qlx::testing::TempDir dir_;
  platform::PosixFileSystem files_;
  qlx::testing::VirtualClock clock_;
  HostState host_ = DefaultState(Language::Russian);
  qlx::testing::HostsimRunner runner_{files_, dir_.path(), host_, clock_};
};

TEST_F(HostsimRunnerTest, WritesTheAnswerIntoTheNamedFileAndChangesTheHost) {
  // The virtual clock moves to 5000 ms before the start, and the host records that time as its
  // start.
  clock_.SleepMs(5000);
  EXPECT_EQ(runner_.RunCommand("netsh wlan start hostednetwork", "QLX", 0), CommandOutcome::Completed);
  EXPECT_EQ(Scratch("QLX"), Console("Размещенная сеть запущена. ", Language::Russian) + "\r\n\r\n");
  EXPECT_TRUE(host_.started);
  EXPECT_EQ(host_.startedAtMs, 5000);

  EXPECT_EQ(runner_.RunCommand("netsh wlan show hostednetwork", "QLX3", 0), CommandOutcome::Completed);
  HostState copy = host_;
  // The show answer must equal the same command run straight on the simulator at the same time.
  // Running it on a copy keeps that second run from touching host_.
  EXPECT_EQ(Scratch("QLX3"), RunConsoleCommand(copy, {"netsh", "wlan", "show", "hostednetwork"}, 5000).output);
  // Programs() records the program of each run, one entry per RunCommand.
  EXPECT_EQ(runner_.Programs(), (std::vector<std::string>{"netsh", "netsh"}));
}

TEST_F(HostsimRunnerTest, EscapedUserTextReachesTheSimulatorLiterally) {
  // The name and key hold characters that cmd treats specially. After quoting they must reach
  // netsh unchanged: the parse succeeds, the key is stored as given and the name is stored behind
  // the "QLX-" prefix.
  const std::string name = "a&b>c %PATH% \"q\" Дом";
  const std::string key = "k^e|y<(1)!";
  const std::string line = "netsh wlan set hostednetwork mode=allow " + *hostednet::SsidParameter(name) + " " +
                           *hostednet::KeyParameter(key) + " keyUsage=persistent";
  runner_.RunCommand(line, "QLX", 0);
  ASSERT_TRUE(runner_.runs().back().parsed.ok()) << runner_.runs().back().parsed.error;
  EXPECT_EQ(host_.ssid, "QLX-" + name);
  EXPECT_EQ(host_.key, key);
  EXPECT_EQ(SplitLines(Scratch("QLX")).size(), 4u);

  runner_.RunCommand("netsh interface set interface " +
                         *hostednet::InterfaceNameParameter("Беспроводное сетевое соединение") + " admin=DISABLED",
                     "QLX", 0);
  // Switching an interface off answers with a single empty line.
  EXPECT_EQ(Scratch("QLX"), "\r\n");
  EXPECT_FALSE(WirelessOn(host_));
}

TEST_F(HostsimRunnerTest, WithoutOutputNameTheAnswerIsDroppedButTheCommandActs) {
  host_.started = true;
  // The file written before the run must stay as it is, since an empty output name means nothing
  // is written.
  files_.WriteFile(dir_.File("QLX"), "before");
  EXPECT_EQ(runner_.RunCommand("netsh wlan stop hostednetwork", "", 0), CommandOutcome::Completed);
  EXPECT_FALSE(host_.started);
  EXPECT_EQ(Scratch("QLX"), "before");
  runner_.RunCommand("shutdown /h", "", 0);
  runner_.RunCommand("ncpa.cpl", "", 0);
  // In this run only shutdown and ncpa.cpl add entries to the host's log; the netsh stop adds
  // none.
  ASSERT_EQ(host_.log.size(), 2u);
  EXPECT_EQ(host_.log[0].args, std::vector<std::string>{"/h"});
  EXPECT_EQ(host_.log[1].program, "ncpa.cpl");
}

TEST_F(HostsimRunnerTest, OutcomesOtherThanCompletedLeaveTheFileEmpty) {
  struct Case {
    const char* what;
    std::vector<std::string> control;  // hostsim command that sets the case up
    std::string line;
    CommandOutcome outcome;
    std::uint64_t clockAdvanceMs;
  };
  // The hang and the 45000 ms delay both end at 30000 ms and time out, while the 2500 ms delay
  // completes after 2500 ms. The rejected line never launches and takes no time.
  const Case cases[] = {
      {"hang", {"fault", "hang", "netsh"}, "netsh wlan show hostednetwork", CommandOutcome::TimedOut, 30000},
      {"slower than the bound", {"fault", "slow", "netsh", "45000"}, "netsh wlan show hostednetwork",
       CommandOutcome::TimedOut, 30000},
      {"slow within the bound", {"fault", "slow", "netsh", "2500"}, "netsh wlan show hostednetwork",
       CommandOutcome::Completed, 2500},
      {"line the model rejects", {"fault", "clear"}, "netsh wlan show hostednetwork & del QLX2",
       CommandOutcome::LaunchFailed, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each control command sets up its case's fault; "fault clear" removes the earlier faults
    // before the rejected line.
    ASSERT_EQ(runner_.Control(c.control).exitCode, 0);
    // Stale content is written first, so the check below shows that outcomes other than Completed
    // empty the file rather than leave it.
    files_.WriteFile(dir_.File("QLX"), "stale output");
    const std::uint64_t before = clock_.NowMs();
    EXPECT_EQ(runner_.RunCommand(c.line, "QLX", 0), c.outcome);
    EXPECT_EQ(clock_.NowMs() - before, c.clockAdvanceMs);
    if (c.outcome == CommandOutcome::Completed) {
      EXPECT_EQ(text::FromColumn(LineOf(Scratch("QLX"), 12), 30), Console("Не запущено", Language::Russian));
    } else {
      EXPECT_EQ(Scratch("QLX"), "");
    }
  }
  // The last run is the rejected line, and its recorded parse carries the failure.
  EXPECT_FALSE(runner_.runs().back().parsed.ok());
}

TEST_F(HostsimRunnerTest, TerminatingProgramRunsNothing) {
  platform::TerminationFlag terminating;
  qlx::testing::HostsimRunner runner(files_, dir_.path(), host_, clock_, &terminating);
  // The flag is set before the call, so the runner cancels without running netsh and still empties
  // the file.
  terminating.Set();
  files_.WriteFile(dir_.File("QLX"), "stale");
  EXPECT_EQ(runner.RunCommand("netsh wlan start hostednetwork", "QLX", 0), CommandOutcome::Cancelled);
  EXPECT_FALSE(host_.started);
  EXPECT_EQ(Scratch("QLX"), "");
}

TEST_F(HostsimRunnerTest, MissingDataDirectoryOrUnknownProgram) {
  qlx::testing::HostsimRunner nowhere(files_, dir_.File("no such folder"), host_, clock_);
  // A data directory that does not exist still counts as a completed command.
  EXPECT_EQ(nowhere.RunCommand("netsh wlan start hostednetwork", "QLX", 0), CommandOutcome::Completed);
  EXPECT_FALSE(host_.started);  // cmd could not open the redirection target, so netsh never ran

  files_.WriteFile(dir_.File("QLX"), "stale");
  // An unknown program also completes and leaves the file empty.
  EXPECT_EQ(runner_.RunCommand("wlanctl start", "QLX", 0), CommandOutcome::Completed);
  EXPECT_EQ(Scratch("QLX"), "");
}

}  // namespace
}  // namespace qlx::hostsim::testing
