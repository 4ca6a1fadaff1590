// The built programs: each copy acts as the tool it is named after, on the file HOSTSIM_STATE names.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "console_command.h"
#include "state_file.h"
#include "support/temp_dir.h"

namespace qlx::hostsim {
namespace {

class Programs : public ::testing::Test {
 protected:
  // Starts one program of the build with the test's state file; its standard output is read by Finish.
  FILE* Start(const std::string& commandLine) {
    // HOSTSIM_STATE is set only for this one command, and the path is wrapped in single quotes for
    // the shell. The program is taken from the build's binary directory.
    const std::string line = "HOSTSIM_STATE='" + dir_.File("host.state") + "' " QLX_HOSTSIM_BIN_DIR "/" + commandLine;
    // The pipe is opened for reading only, so the test captures standard output and standard error
    // still goes to the terminal unless the command line redirects it.
    return popen(line.c_str(), "r");
  }

  // The program's output and exit code.
  std::pair<std::string, int> Finish(FILE* pipe) {
    std::string output;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
    const int status = pclose(pipe);
    // If the program did not exit normally, for example because it was killed by a signal, the
    // exit code is reported as -1.
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
  }

  std::pair<std::string, int> RunProgram(const std::string& commandLine) { return Finish(Start(commandLine)); }

  HostState State() {
    HostState state;
    // A failed read is recorded as a test failure, and a default-constructed state is returned.
    EXPECT_TRUE(StateFile(dir_.File("host.state")).Read(&state, nullptr));
    return state;
  }

  qlx::testing::TempDir dir_;
};

TEST_F(Programs, EachCopyAnswersAsItsToolFromTheSharedState) {
  EXPECT_EQ(RunProgram("hostsim reset --lang en").second, 0);
  EXPECT_EQ(RunProgram("hostsim client add 00:1a:2b:3c:4d:5e 192.168.137.45 --name phone").second, 0);
  const auto [started, startCode] = RunProgram("netsh wlan start hostednetwork");
  EXPECT_EQ(started, "The hosted network started. \r\n\r\n");
  EXPECT_EQ(startCode, 0);

  HostState state = State();
  EXPECT_TRUE(state.started);
  // The bytes on standard output are exactly the simulator's, CR LF and all.
  for (const std::vector<std::string>& argv :
       {std::vector<std::string>{"netsh", "wlan", "show", "hostednetwork"}, {"ipconfig"}, {"arp", "-a"}}) {
    std::string line;
    for (const std::string& word : argv) line += (line.empty() ? "" : " ") + word;
    // The in-process run works on a copy, so the state compared in the next iterations stays as it
    // was read from the file.
    HostState copy = state;
    // The in-process reference is run at one minute after the start.
    EXPECT_EQ(RunProgram(line).first, RunConsoleCommand(copy, argv, state.startedAtMs + 60000).output) << line;
  }

  // shutdown and control print nothing, but each run is written to the log that hostsim log prints
  // one per line.
  EXPECT_EQ(RunProgram("shutdown /p").first, "");
  EXPECT_EQ(RunProgram("control /name Microsoft.NetworkAndSharingCenter").first, "");
  EXPECT_EQ(RunProgram("hostsim log").first, "shutdown /p\ncontrol /name Microsoft.NetworkAndSharingCenter\n");
  EXPECT_EQ(RunProgram("hostsim path").first, dir_.File("host.state") + "\n");
  // Unknown hostsim subcommands exit with 2. Their complaint on standard error is discarded.
  EXPECT_EQ(RunProgram("hostsim frobnicate 2>/dev/null").second, 2);
}

TEST_F(Programs, EveryStartOfAToolIsCountedWhateverItAnswers) {
  RunProgram("hostsim reset --lang en");
  RunProgram("hostsim set rights=no");
  RunProgram("hostsim fault garbage arp");
  for (const char* line : {"netsh wlan show hostednetwork", "netsh wlan start hostednetwork", "arp -a", "shutdown /h",
                           "hostsim show"}) {
    RunProgram(line);
  }
  // The refused netsh start, the arp answer garbled by the fault and the shutdown all count. The
  // hostsim control commands do not appear in the counts.
  const std::map<std::string, std::int64_t> counted = {{"arp", 1}, {"netsh", 2}, {"shutdown", 1}};
  EXPECT_EQ(State().runs, counted) << "the refused start and the garbled answer count too; the control command not";
}

TEST_F(Programs, DamagedStateIsReportedNotOverwritten) {
  { std::FILE* f = std::fopen(dir_.File("host.state").c_str(), "w"); std::fputs("rights: perhaps\n", f); std::fclose(f); }
  // Standard error is merged into the pipe so the damage report can be checked.
  const auto [output, code] = RunProgram("netsh wlan show hostednetwork 2>&1");
  // A damaged state file makes a tool exit with 3, and the report names the bad line.
  EXPECT_EQ(code, 3);
  EXPECT_NE(output.find("line 1"), std::string::npos) << output;
  EXPECT_EQ(RunProgram("hostsim reset").second, 0);
  // reset without --lang replaces the damaged file with the Russian default.
  EXPECT_EQ(State(), DefaultState(Language::Russian));
}

TEST_F(Programs, SlowFaultDelaysTheAnswer) {
  // The slow fault is set for one run of ipconfig.
  RunProgram("hostsim fault slow ipconfig 400 --runs 1");
  const auto begin = std::chrono::steady_clock::now();
  const auto [output, code] = RunProgram("ipconfig");
  EXPECT_GE(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(400));
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(output.empty());
  // After its single run, the fault is used up and removed from the state.
  EXPECT_TRUE(State().faults.empty());
}

// Programs started at the same moment each add a client; every one of them must be in the file.
TEST_F(Programs, ConcurrentProgramsKeepEveryChange) {
  std::vector<FILE*> running;
  constexpr int kPrograms = 12;
  // All twelve programs are started before any of them is waited on, so their updates can overlap.
  for (int i = 0; i < kPrograms; ++i) {
    char mac[18];
    // Each MAC address ends in a different byte, so every added client is distinct. The 17
    // characters plus the terminating zero fit in 18.
    std::snprintf(mac, sizeof mac, "02:00:00:00:00:%02x", i);
    running.push_back(Start(std::string("hostsim client add ") + mac));
  }
  for (FILE* pipe : running) EXPECT_EQ(Finish(pipe).second, 0);
  EXPECT_EQ(State().clients.size(), static_cast<size_t>(kPrograms));
}

}  // namespace
}  // namespace qlx::hostsim
