// "hostsim wlan ..." and the neighbour entries hostsim keeps for the clients in a network namespace.
#include <gtest/gtest.h>

#include "control_command.h"
#include "neighbour_commands.h"

namespace qlx::hostsim {
namespace {

// One state goes through show, open, guid, next and clear in turn, and each step is checked both
// in the stored fields and in the text that "show" prints. With nothing queued, "show" prints only
// the two lines seen here.
TEST(WlanControl, SetsTheServiceAndShowsItsLines) {
  HostState state = DefaultState(Language::English);
  EXPECT_EQ(RunControlCommand(state, {"wlan", "show"}, 1).out,
            "wlan-open: allow\nwlan-guid: {00000003-0000-0000-0000-4E6574446576}\n");
  EXPECT_EQ(RunControlCommand(state, {"wlan", "open", "refuse"}, 1).exitCode, 0);
  EXPECT_EQ(RunControlCommand(state, {"wlan", "guid", "{0a1b2c3d-0000-4000-8000-00000000abcd}"}, 1).exitCode, 0);
  EXPECT_EQ(RunControlCommand(state, {"wlan", "next", "configure", "reason", "0"}, 1).exitCode, 0);
  EXPECT_TRUE(state.wlan.openRefused);
  EXPECT_EQ(state.wlan.hostedAdapterGuid, "{0A1B2C3D-0000-4000-8000-00000000ABCD}");
  EXPECT_EQ(state.wlan.next.at(WlanOperation::Configure), (WlanForcedAnswer{0, 0}));
  EXPECT_EQ(RunControlCommand(state, {"wlan", "show"}, 1).out,
            "wlan-open: refuse\nwlan-guid: {0A1B2C3D-0000-4000-8000-00000000ABCD}\nwlan-next: configure | reason 0 error 0\n");
  // "next clear" removes every queued answer, not only one operation's.
  EXPECT_EQ(RunControlCommand(state, {"wlan", "next", "clear"}, 1).exitCode, 0);
  EXPECT_TRUE(state.wlan.next.empty());
  // A reset brings the defaults back, which every earlier test relies on.
  EXPECT_EQ(RunControlCommand(state, {"reset"}, 1).exitCode, 0);
  // After "reset" the whole wlan part equals a value-initialised WlanService, so any field added
  // to WlanService must default to its reset value.
  EXPECT_EQ(state.wlan, WlanService{});
}

// Each case breaks one word: a missing subcommand, an open value that is neither allow nor refuse,
// a guid without braces, a guid with a non-hex digit, an unknown operation, a missing reason, a
// negative reason, "error" with no value, and an unknown word where "error" belongs.
TEST(WlanControl, WrongWordsAreUsageErrorsThatChangeNothing) {
  const std::vector<std::vector<std::string>> wrong = {
      {"wlan"},
      {"wlan", "open", "maybe"},
      {"wlan", "guid", "00000003-0000-0000-0000-4E6574446576"},
      {"wlan", "guid", "{00000003-0000-0000-0000-4E657444657G}"},
      {"wlan", "next", "reboot", "reason", "1"},
      {"wlan", "next", "start"},
      {"wlan", "next", "start", "reason", "-1"},
      {"wlan", "next", "start", "reason", "1", "error"},
      {"wlan", "next", "start", "reason", "1", "code", "5"},
  };
  // Every case gets a fresh default state, so a wrongly accepted word in one case cannot hide a
  // change in the next. On failure, args.back() names the case by its last word, which for
  // {"wlan"} is just "wlan".
  for (const auto& args : wrong) {
    HostState state = DefaultState(Language::English);
    const ControlOutcome outcome = RunControlCommand(state, args, 1);
    // A usage error must give exit code 2, report no state change, and leave the entire state
    // equal to a fresh default, not only its wlan part.
    EXPECT_EQ(outcome.exitCode, 2) << args.back();
    EXPECT_FALSE(outcome.stateChanged);
    EXPECT_EQ(state, DefaultState(Language::English));
  }
}

// Only differences produce commands. Client 1 is unchanged and gets nothing. Client 2 moves from
// .20 to .21, so its old entry is deleted before the new one is replaced with its MAC and "nud
// permanent". Client 3 has no IPv4 address, so it gets no entry.
TEST(NeighbourCommands, EntriesFollowTheClientsWithAddresses) {
  const NeighbourTarget target{"qlx-ns", "qlx-ap"};
  HostState before = DefaultState(Language::English);
  before.clients = {Client{"00:00:00:00:00:01", "192.168.137.10", "", 0, 0},
                    Client{"00:00:00:00:00:02", "192.168.137.20", "", 0, 0}};
  HostState after = before;
  after.clients[1].ipv4 = "192.168.137.21";
  after.clients.push_back(Client{"00:00:00:00:00:03", "", "", 0, 0});  // no address: no entry
  const std::vector<std::vector<std::string>> expected = {
      {"-n", "qlx-ns", "neigh", "del", "192.168.137.20", "dev", "qlx-ap"},
      {"-n", "qlx-ns", "neigh", "replace", "192.168.137.21", "lladdr", "00:00:00:00:00:02", "dev", "qlx-ap", "nud",
       "permanent"},
  };
  EXPECT_EQ(NeighbourCommands(before, after, target), expected);
  // Identical states yield an empty list, so calling this repeatedly with an unchanged state
  // issues nothing.
  EXPECT_TRUE(NeighbourCommands(after, after, target).empty());
}

TEST(NeighbourCommands, TargetMustBeTwoPlainNames) {
  // The target is the network namespace and the device, separated by exactly one space.
  const auto target = ParseNeighbourTarget("qlx-wine-12-34 qlx-ap");
  ASSERT_TRUE(target);
  EXPECT_EQ(target->netns, "qlx-wine-12-34");
  EXPECT_EQ(target->device, "qlx-ap");
  // Rejected: empty text, a single word, shell characters such as ";" or "$(", a double space, and
  // a third word. Only two plain names pass.
  for (const char* wrong : {"", "qlx-ap", "ns dev;reboot", "ns $(x)", "ns  dev", "ns dev extra"}) {
    EXPECT_FALSE(ParseNeighbourTarget(wrong)) << wrong;
  }
}

}  // namespace
}  // namespace qlx::hostsim
