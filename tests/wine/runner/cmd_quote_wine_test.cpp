// Escaped user text through the real chain: the Win32 runner, Wine's cmd.exe, and a helper program
// that reports the arguments it received.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "dumped_arguments.h"
#include "hostednet/cmd_quote.h"
#include "runner_fixture.h"

namespace qlx::hostednet {
namespace {

using testing::Arguments;
using CmdQuoteThroughCmdTest = testing::RunnerFixture;

struct Sent {
  std::string token;
  std::string expected;
};

// Runs the helper with the tokens in one command line, so that a token that upsets the parsing also
// shows in its neighbours, and checks what arrived.
void ExpectArrive(platform::CommandRunner& runner, const std::vector<Sent>& batch,
                  const std::function<std::optional<std::string>()>& readOutput) {
  std::string line = "runner_dump_args";
  Arguments expected;
  for (const Sent& sent : batch) {
    line += " " + sent.token;
    expected.push_back(sent.expected);
  }
  // The helper ends its output with the second list, so a whole answer always holds the separator.
  // One without it means the helper never ran to its end (seen once on a busy machine, just after a
  // new Wine prefix came up). The quoting under test gives the same line every time, so running the
  // line once more loses no fault; the raw answer is shown if that fails too.
  std::optional<std::string> output;
  for (int attempt = 0; attempt < 2; ++attempt) {
    ASSERT_EQ(runner.RunCommand(line, "QLX", 0), platform::CommandOutcome::Completed) << line;
    output = readOutput();
    ASSERT_TRUE(output.has_value());
    if (output->find(testing::kShellListMark) != std::string::npos) break;
    if (attempt == 0) {
      std::printf("note: the helper gave no whole answer (%zu bytes); running the line again\n", output->size());
    } else {
      ADD_FAILURE() << "the helper gave no whole answer twice; raw answer (" << output->size()
                    << " bytes): " << ::testing::PrintToString(*output) << "\ncommand line: " << line;
      return;
    }
  }
  const auto [runtime, shell] = testing::ReadDumpedReport(*output);
  EXPECT_EQ(runtime, expected) << "C runtime, command line: " << line;
  EXPECT_EQ(shell, expected) << "CommandLineToArgvW, command line: " << line;
}

class Batcher {
 public:
  // Adds the text in all four forms.
  void Add(const std::string& text) {
    Push(CmdToken(text), text);
    Push(SsidParameter(text), "ssid=QLX-" + text);
    Push(KeyParameter(text), "key=" + text);
    Push(InterfaceNameParameter(text), "name=" + text);
  }
  std::vector<std::vector<Sent>> batches;
  int refused = 0;

 private:
  void Push(const std::optional<std::string>& token, const std::string& expected) {
    if (!token) {
      ++refused;
      return;
    }
    if (batches.empty() || batches.back().size() == 32) batches.emplace_back();
    batches.back().push_back({*token, expected});
  }
};

void RunBatches(platform::CommandRunner& runner, const Batcher& batcher,
                const std::function<std::optional<std::string>()>& readOutput) {
  for (const auto& batch : batcher.batches) {
    ExpectArrive(runner, batch, readOutput);
    if (::testing::Test::HasFailure()) return;
  }
}

TEST_F(CmdQuoteThroughCmdTest, AwkwardTextsArriveExactly) {
  const char* const texts[] = {
      "",          "a b",       "  lead",     "trail  ",      "a\tb",       "&",          "a&&b",
      "a|b",       "<in>",      "(x)",        "^",            "^^",         "!x!",        "\"",
      "\"\"",      "a\"b",      "\"a b\"",    "\\",           "\\\\",       "a\\",        "a\\ b",
      "a\\\"b",    "\\\"",      "%",          "%%",           "50%",        "% x",        "%PATH%",
      "%path%x%windir%",        "%CD:~0,2%",  "a%\"b",        "%\\\"",      "% \"",       "x ^& y",
      "Сеть №1",   "Имя с пробелами",         "%USERNAME%%TEMP%",           "!PATH!",     "a,b;c=d",
  };
  Batcher batcher;
  for (const char* text : texts) batcher.Add(text);
  platform::win32::Win32CommandRunner runner(data_, terminating_);
  RunBatches(runner, batcher, [this] { return Read("QLX"); });
}

TEST_F(CmdQuoteThroughCmdTest, RandomTextsOverTheNetworkNameCharactersArriveExactly) {
  // The characters a network name may hold, blanks, and Cyrillic letters with the numero sign.
  std::vector<std::string> alphabet;
  for (int c = 0x21; c <= 0x7e; ++c) {
    if (c != '#' && c != '\'') alphabet.push_back(std::string(1, static_cast<char>(c)));
  }
  for (const char* extra : {" ", " ", " ", "Ж", "щ", "Ё", "я", "№", "%", "\"", "\\", "^"}) alphabet.push_back(extra);
  std::mt19937 random(3141592);
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(1, 20);
  Batcher batcher;
  for (int i = 0; i < 300; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += alphabet[pick(random)];
    batcher.Add(text);
  }
  EXPECT_EQ(batcher.refused, 0);
  platform::win32::Win32CommandRunner runner(data_, terminating_);
  RunBatches(runner, batcher, [this] { return Read("QLX"); });
}

}  // namespace
}  // namespace qlx::hostednet
