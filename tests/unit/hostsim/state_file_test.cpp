// The shared state file: defaults, write-back, damage, and commands running at the same moment.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "console_command.h"
#include "state_file.h"
#include "state_text.h"
#include "support/temp_dir.h"

namespace qlx::hostsim {
namespace {

std::string ReadAll(const std::string& path) {
  // Read in binary mode so the comparison sees the file's exact bytes.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(StateFile, MissingFileIsTheDefaultAndOnlyChangesAreWritten) {
  qlx::testing::TempDir dir;
  StateFile file(dir.File("host.state"));
  HostState state;
  // Reading a missing file succeeds, gives the Russian default, and does not create the file.
  ASSERT_TRUE(file.Read(&state, nullptr));
  EXPECT_EQ(state, DefaultState(Language::Russian));
  EXPECT_FALSE(std::filesystem::exists(dir.File("host.state")));

  std::string error;
  // Update reads the state, hands it to the function, and writes it back when the function returns
  // true.
  ASSERT_TRUE(file.Update(
      [](HostState& s) {
        RunConsoleCommand(s, {"netsh", "wlan", "start", "hostednetwork"}, 42);
        return true;
      },
      &error))
      << error;
  HostState reread;
  ASSERT_TRUE(file.Read(&reread, nullptr));
  EXPECT_TRUE(reread.started);
  EXPECT_EQ(reread.startedAtMs, 42);
  // The file holds exactly the formatted text of the state.
  EXPECT_EQ(ReadAll(dir.File("host.state")), FormatState(reread));
  // The .new file used while writing is gone once Update has finished.
  EXPECT_FALSE(std::filesystem::exists(dir.File("host.state.new")));
}

TEST(StateFile, DamagedFileIsReportedAndLeftAloneUnlessReset) {
  qlx::testing::TempDir dir;
  const std::string path = dir.File("host.state");
  { std::ofstream(path) << "rights: perhaps\n"; }
  StateFile file(path);
  std::string error;
  bool ran = false;
  // A damaged file makes Update fail before the function is called. The file's bytes stay as they
  // were.
  EXPECT_FALSE(file.Update([&ran](HostState&) { return ran = true; }, &error));
  EXPECT_FALSE(ran);
  EXPECT_NE(error.find("line 1"), std::string::npos) << error;
  EXPECT_EQ(ReadAll(path), "rights: perhaps\n");

  HostState seen;
  // The third argument, true, makes Update start from the Russian default in place of the damaged
  // content, and the file then reads back without error.
  ASSERT_TRUE(file.Update(
      [&seen](HostState& s) {
        seen = s;
        return true;
      },
      &error, true))
      << error;
  EXPECT_EQ(seen, DefaultState(Language::Russian));
  HostState repaired;
  EXPECT_TRUE(file.Read(&repaired, &error)) << error;
}

// Many commands at once, each adding its own client: with the lock none of them is lost.
TEST(StateFile, ConcurrentWritersLoseNothing) {
  qlx::testing::TempDir dir;
  const std::string path = dir.File("host.state");
  constexpr int kWriters = 6;
  constexpr int kEach = 25;
  std::vector<std::thread> writers;
  std::atomic<int> failures{0};
  for (int w = 0; w < kWriters; ++w) {
    // Each thread uses its own StateFile object on the same path, so the lock must hold between
    // separate objects and not only within one.
    writers.emplace_back([&, w] {
      StateFile file(path);
      for (int i = 0; i < kEach; ++i) {
        const bool done = file.Update(
            [w, i](HostState& s) {
              char mac[18];
              // The writer and iteration numbers make each MAC address unique. Six writers with 25
              // each give 150 distinct clients.
              std::snprintf(mac, sizeof mac, "02:00:00:00:%02x:%02x", w, i);
              s.clients.push_back(Client{mac, "", "", 0, 0});
              return true;
            },
            nullptr);
        if (!done) ++failures;
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(failures.load(), 0);
  HostState state;
  ASSERT_TRUE(StateFile(path).Read(&state, nullptr));
  // Every one of the 150 appended clients must still be present, so no update may start from a
  // copy that another writer has already replaced.
  EXPECT_EQ(state.clients.size(), static_cast<size_t>(kWriters * kEach));
}

TEST(StateFile, GivesUpWhenTheLockIsHeldTooLong) {
  qlx::testing::TempDir dir;
  const std::string path = dir.File("host.state");
  StateFile holder(path);
  // This object waits at most 50 ms for the lock.
  StateFile impatient(path, std::chrono::milliseconds(50));
  std::string error;
  // Starts as true, so a false at the end can only come from the inner Update.
  bool innerDone = true;
  ASSERT_TRUE(holder.Update(
      [&](HostState&) {
        // The inner Update runs while the outer one still holds the lock, so it waits out its 50
        // ms and gives up.
        innerDone = impatient.Update([](HostState&) { return true; }, &error);
        // Returning false tells the outer Update not to write. The outer Update still reports
        // success.
        return false;
      },
      nullptr));
  EXPECT_FALSE(innerDone);
  EXPECT_NE(error.find("cannot lock"), std::string::npos);
}

}  // namespace
}  // namespace qlx::hostsim
