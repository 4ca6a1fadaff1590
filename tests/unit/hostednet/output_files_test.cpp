/*
 * Exercises the helpers that read and reset the scratch files a console command writes its answer
 * to, and the helper that creates the settings file. Each test works in a temporary folder through
 * RefusingFileSystem, which passes calls to the real POSIX file system but can fail a set number
 * of reads or writes. Time comes from ManualClock, so every retry shows up as one counted sleep
 * and every bounded wait ends at exactly its limit. In the braced pair given to the waiting
 * helpers, the first number is the limit in milliseconds and the second is the pause between
 * attempts.
 */
#include "hostednet/output_files.h"

#include <gtest/gtest.h>

#include <string>

#include "manual_clock.h"
#include "platform/posix/posix_file_system.h"
#include "support/temp_dir.h"

namespace qlx::hostednet {
namespace {

using testing::ManualClock;
using testing::TempDir;

// The real file system, except that it can refuse to open files for reading or to write them a given
// number of times (-1: always), as a file held by another process or a read-only folder does.
class RefusingFileSystem final : public platform::FileSystem {
 public:
  // These are the failures still to hand out. A positive count falls by one per refused call, zero
  // lets calls through, and any negative value refuses every call without ever changing.
  int readRefusals = 0;
  int writeRefusals = 0;

  // ReadFile and CanOpenForReading draw on the same readRefusals count, so each call to either one
  // uses up a refusal while any remain.
  std::optional<std::string> ReadFile(const std::string& path) override {
    if (RefuseRead()) return std::nullopt;
    return real_.ReadFile(path);
  }
  bool CanOpenForReading(const std::string& path) override {
    return !RefuseRead() && real_.CanOpenForReading(path);
  }
  bool WriteFile(const std::string& path, std::string_view bytes) override {
    if (writeRefusals != 0) {
      if (writeRefusals > 0) --writeRefusals;
      return false;
    }
    return real_.WriteFile(path, bytes);
  }
  // Atomic replacement is never refused; only WriteFile can be made to fail.
  bool ReplaceFileAtomically(const std::string& path, std::string_view bytes) override {
    return real_.ReplaceFileAtomically(path, bytes);
  }
  bool FileExists(const std::string& path) override { return real_.FileExists(path); }
  bool DirectoryExists(const std::string& path) override { return real_.DirectoryExists(path); }
  bool MakeDirectory(const std::string& path) override { return real_.MakeDirectory(path); }
  std::optional<bool> IsReadOnly(const std::string& path) override { return real_.IsReadOnly(path); }
  bool KeepFromOtherUsers(const std::string& folder) override { return real_.KeepFromOtherUsers(folder); }
  std::optional<platform::AccessRights> ReadAccessRights(const std::string& path) override {
    return real_.ReadAccessRights(path);
  }
  bool SetReadOnly(const std::string& path, bool readOnly) override { return real_.SetReadOnly(path, readOnly); }
  char Separator() const override { return '/'; }

 private:
  bool RefuseRead() {
    if (readRefusals == 0) return false;
    if (readRefusals > 0) --readRefusals;
    return true;
  }
  platform::PosixFileSystem real_;
};

// Gives each test a fresh temporary folder, a refusing file system and a manual clock. Path names
// a file in that folder, and Write asserts, so a setup write that fails marks the test failed.
class OutputFilesTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir_.File(name); }
  void Write(const std::string& name, std::string_view bytes) { ASSERT_TRUE(files_.WriteFile(Path(name), bytes)); }
  std::optional<std::string> Read(const std::string& name) { return files_.ReadFile(Path(name)); }
  // Returns the milliseconds the manual clock has moved since `since`, which is the total of all
  // sleeps in between.
  std::uint64_t Elapsed(std::uint64_t since) { return clock_.NowMs() - since; }

  TempDir dir_;
  RefusingFileSystem files_;
  ManualClock clock_;
};

struct LineCase {
  const char* content;
  const char* name;
  int line;
  const char* expected;
};

TEST_F(OutputFilesTest, ReadOutputLineReadsOneLineWithoutItsEnd) {
  // Lines count from 1. Zero and negative numbers give the first line, and numbers past the end
  // give empty text. CRLF and LF both end a line, while a lone CR stays in the text. Trailing
  // blanks are kept, and a leading backslash or slash on the file name is ignored.
  const LineCase cases[] = {
      {"first\r\nsecond\r\nthird\r\n", "QLX", 1, "first"},
      {"first\r\nsecond\r\nthird\r\n", "QLX", 2, "second"},
      {"first\r\nsecond\r\nthird\r\n", "QLX", 3, "third"},
      {"first\r\nsecond\r\nthird\r\n", "QLX", 0, "first"},
      {"first\r\nsecond\r\nthird\r\n", "QLX", -7, "first"},
      {"first\r\nsecond\r\nthird\r\n", "QLX", 4, ""},
      {"first\r\nsecond\r\nthird\r\n", "QLX", 1000000, ""},
      {"first\r\nsecond\r\nthird\r\n", "\\QLX", 2, "second"},
      {"first\r\nsecond\r\nthird\r\n", "/QLX", 2, "second"},
      {"unix\nends\n", "QLX", 2, "ends"},
      {"mixed\r\nends\nlast", "QLX", 3, "last"},
      {"lone\rreturn\r\nnext", "QLX", 1, "lone\rreturn"},
      {"\r\n\r\nthird\r\n", "QLX", 1, ""},
      {"\r\n\r\nthird\r\n", "QLX", 3, "third"},
      {"    Status                 : Started \r\n", "QLX", 1, "    Status                 : Started "},
      {"", "QLX", 1, ""},
  };
  for (const LineCase& c : cases) {
    // The same file is overwritten for each case, so every case reads only its own content.
    Write("QLX", c.content);
    EXPECT_EQ(ReadOutputLine(files_, dir_.path(), c.name, c.line), c.expected)
        << "content \"" << c.content << "\", name " << c.name << ", line " << c.line;
  }
}

TEST_F(OutputFilesTest, ReadOutputLineKeepsConsoleBytes) {
  // "Запущено" in code page 866, then bytes that are not valid UTF-8.
  const std::string line = "\x87\xa0\xaf\xe3\xe9\xa5\xad\xae\xff\x80";
  Write("QLX3", "x\r\n" + line + "\r\n");
  // The bytes come back unchanged, so no code-page conversion happens while a line is read.
  EXPECT_EQ(ReadOutputLine(files_, dir_.path(), "\\QLX3", 2), line);
}

TEST_F(OutputFilesTest, ReadOutputLineGivesEmptyTextForAMissingOrUnreadableFile) {
  EXPECT_EQ(ReadOutputLine(files_, dir_.path(), "QLX4", 1), "");
  Write("QLX4", "text\r\n");
  // A file that exists but can never be opened reads the same as a missing one.
  files_.readRefusals = -1;
  EXPECT_EQ(ReadOutputLine(files_, dir_.path(), "QLX4", 1), "");
}

TEST_F(OutputFilesTest, ClearOutputFileEmptiesOrCreatesTheFile) {
  Write("QLX", "old output\r\n");
  // A file with content and a file not yet there both end up empty, with no retry needed.
  EXPECT_TRUE(ClearOutputFile(files_, clock_, dir_.path(), "QLX"));
  EXPECT_EQ(Read("QLX"), "");
  EXPECT_TRUE(ClearOutputFile(files_, clock_, dir_.path(), "QLX2"));
  EXPECT_EQ(Read("QLX2"), "");
  EXPECT_EQ(clock_.sleeps(), 0);
}

TEST_F(OutputFilesTest, ClearOutputFileRetriesWhileTheFileIsHeld) {
  Write("QLX", "old output\r\n");
  // There are three refused writes, each followed by one 50 ms sleep. The fourth attempt then
  // succeeds well within the 1000 ms limit.
  files_.writeRefusals = 3;
  EXPECT_TRUE(ClearOutputFile(files_, clock_, dir_.path(), "QLX", {1000, 50}));
  EXPECT_EQ(Read("QLX"), "");
  EXPECT_EQ(clock_.sleeps(), 3);
}

TEST_F(OutputFilesTest, ClearOutputFileGivesUpAtItsBound) {
  const std::uint64_t start = clock_.NowMs();
  // A folder that does not exist makes every write fail, so the helper keeps trying until the
  // clock has moved exactly 1000 ms and no further.
  EXPECT_FALSE(ClearOutputFile(files_, clock_, dir_.path() + "/missing folder", "QLX", {1000, 30}));
  EXPECT_EQ(Elapsed(start), 1000u);
}

TEST_F(OutputFilesTest, WaitForFileReturnsAtOnceForAReadableFile) {
  Write("QLX2", "page");
  EXPECT_TRUE(WaitForFile(files_, clock_, Path("QLX2")));
  EXPECT_EQ(clock_.sleeps(), 0);
}

TEST_F(OutputFilesTest, WaitForFilePollsUntilTheFileCanBeRead) {
  Write("QLX2", "page");
  files_.readRefusals = 4;
  // Four refused probes cost four sleeps; the fifth probe finds the file readable.
  EXPECT_TRUE(WaitForFile(files_, clock_, Path("QLX2"), {5000, 100}));
  EXPECT_EQ(clock_.sleeps(), 4);
}

TEST_F(OutputFilesTest, WaitForFileGivesUpAtItsBound) {
  const std::uint64_t start = clock_.NowMs();
  // The last sleep is cut short so that the bound is not overshot.
  EXPECT_FALSE(WaitForFile(files_, clock_, Path("never written"), {5000, 300}));
  EXPECT_EQ(Elapsed(start), 5000u);
  // Seventeen sleeps that reach 5000 ms with a 300 ms pause fit sixteen full pauses (4800 ms) and
  // a last pause of 200 ms.
  EXPECT_EQ(clock_.sleeps(), 17);
}

TEST_F(OutputFilesTest, EnsureSettingsFileCreatesAMissingFileEmptyAndReadOnly) {
  EXPECT_TRUE(EnsureSettingsFile(files_, clock_, Path("Settings.ini")));
  EXPECT_EQ(Read("Settings.ini"), "");
  // IsReadOnly gives an optional, so true here means the call worked and the file is read-only.
  EXPECT_EQ(files_.IsReadOnly(Path("Settings.ini")), true);
  EXPECT_EQ(clock_.sleeps(), 0);
}

TEST_F(OutputFilesTest, EnsureSettingsFileLeavesAnExistingFileAsItIs) {
  Write("Settings.ini", "[Setting]\r\nLanguage=English\r\n");
  EXPECT_TRUE(EnsureSettingsFile(files_, clock_, Path("Settings.ini")));
  EXPECT_EQ(Read("Settings.ini"), "[Setting]\r\nLanguage=English\r\n");
  // An existing file keeps both its content and its writable state.
  EXPECT_EQ(files_.IsReadOnly(Path("Settings.ini")), false);
}

TEST_F(OutputFilesTest, EnsureSettingsFileNeverRecreatesAFileItCannotRead) {
  Write("Settings.ini", "[Profile]\r\nEdit=1\r\n");
  files_.readRefusals = 2;
  // Two refused reads are waited out with two sleeps, and the file is then found and left alone.
  EXPECT_TRUE(EnsureSettingsFile(files_, clock_, Path("Settings.ini")));
  EXPECT_EQ(clock_.sleeps(), 2);

  files_.readRefusals = -1;
  const std::uint64_t start = clock_.NowMs();
  // When the file exists but stays unreadable, the helper gives up after 2000 ms and reports
  // failure. The content check below shows that it did not write an empty file over the unreadable
  // one.
  EXPECT_FALSE(EnsureSettingsFile(files_, clock_, Path("Settings.ini"), {2000, 100}));
  EXPECT_EQ(Elapsed(start), 2000u);
  files_.readRefusals = 0;
  EXPECT_EQ(Read("Settings.ini"), "[Profile]\r\nEdit=1\r\n");
}

TEST_F(OutputFilesTest, EnsureSettingsFileGivesUpWhenTheFolderCannotHoldIt) {
  const std::uint64_t start = clock_.NowMs();
  EXPECT_FALSE(EnsureSettingsFile(files_, clock_, dir_.File("no such folder/Settings.ini")));
  // Without a bound argument the default kFileWaitBound applies, and its whole limit passes before
  // the failure.
  EXPECT_EQ(Elapsed(start), kFileWaitBound.limitMs);
}

TEST_F(OutputFilesTest, EnsureSettingsFileRetriesACreationThatFailed) {
  files_.writeRefusals = 2;
  // Two failed creations are retried after one sleep each, and the file finally made is still
  // read-only.
  EXPECT_TRUE(EnsureSettingsFile(files_, clock_, Path("Settings.ini")));
  EXPECT_EQ(files_.IsReadOnly(Path("Settings.ini")), true);
  EXPECT_EQ(clock_.sleeps(), 2);
}

}  // namespace
}  // namespace qlx::hostednet
