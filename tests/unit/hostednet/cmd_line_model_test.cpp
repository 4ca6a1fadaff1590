// The model has to see what cmd and the C runtime would do, or the escaping tests over it prove
// nothing: these cases show it finds the faults that matter.
#include "support/cmd_line_model.h"

#include <gtest/gtest.h>

namespace qlx::testing {
namespace {

using Args = std::vector<std::string>;

// Expected result of parsing one line. An empty outputFile means the line has no redirection.
struct ModelCase {
  const char* line;
  const char* program;
  Args arguments;
  const char* outputFile;
};

TEST(CmdLineModelTest, SplitsPlainCommands) {
  // For example, a\"b gives a"b because the escaped quote is taken literally, and a\\"b" gives a\b
  // because the two backslashes become one and the quotes are dropped. A trailing lone caret is
  // dropped, and an unset %NOPE% stays as written.
  const ModelCase cases[] = {
      {"netsh wlan show hostednetwork > QLX", "netsh", {"wlan", "show", "hostednetwork"}, "QLX"},
      {"netsh wlan stop hostednetwork", "netsh", {"wlan", "stop", "hostednetwork"}, ""},
      {"arp -a >QLX4", "arp", {"-a"}, "QLX4"},
      {"prog x>out", "prog", {"x"}, "out"},
      {"prog x 1> out", "prog", {"x"}, "out"},
      {"prog x1>out", "prog", {"x1"}, "out"},
      {"prog a^&b^>c^|d^<e^(f^)g^^h", "prog", {"a&b>c|d<e(f)g^h"}, ""},
      {"prog x^", "prog", {"x"}, ""},
      {"prog \"a & b > c ^ d\" e", "prog", {"a & b > c ^ d", "e"}, ""},
      {"prog ^\"a b^\"", "prog", {"a b"}, ""},
      {"prog a\\b a\\\\b", "prog", {"a\\b", "a\\\\b"}, ""},
      {"prog a\\\"b a\\\\\"b\"", "prog", {"a\"b", "a\\b"}, ""},
      {"prog a\"\"b \"\"", "prog", {"ab", ""}, ""},
      {"prog %NOPE% 50% %", "prog", {"%NOPE%", "50%", "%"}, ""},
      {"prog %PATH%", "prog", {"C:\\Windows\\system32;C:\\Windows"}, ""},
      {"prog a%windir:~0,2%b", "prog", {"aC:\\Windowsb"}, ""},
      {"prog %x%path%", "prog", {"%xC:\\Windows\\system32;C:\\Windows"}, ""},
      {"prog %\"\"PATH%", "prog", {"%PATH%"}, ""},
      {"prog Имя№1 > QLX", "prog", {"Имя№1"}, "QLX"},
  };
  for (const ModelCase& c : cases) {
    const ParsedCommand parsed = ParseCmdLine(c.line);
    // The line and the parser's error go with each failure, so the case that failed is named.
    EXPECT_TRUE(parsed.ok()) << c.line << ": " << parsed.error;
    EXPECT_EQ(parsed.program, c.program) << c.line;
    EXPECT_EQ(parsed.arguments, c.arguments) << c.line;
    EXPECT_EQ(parsed.outputFile, c.outputFile) << c.line;
  }
}

TEST(CmdLineModelTest, RejectsWhatIsNotOnePlainCommand) {
  // Each line is more than one plain command: chaining, pipes, input or error redirection,
  // appending, grouping, a quoted program name, a line break, or a blank line.
  const char* lines[] = {
      "prog a&b",           "prog a && b",      "prog a|b",         "prog <in",
      "prog (x)",           "prog x)",          "prog x 2> err",    "prog x >> out",
      "prog x >&2",         "prog x >",         "prog > a > b",     "\"prog\" x",
      "prog a\nb",          "prog a\rb",        "prog \"a\"\"b\"",  "   ",
  };
  for (const char* line : lines) {
    EXPECT_FALSE(ParseCmdLine(line).ok()) << line;
  }
}

TEST(CmdLineModelTest, ExpandsOnlyTheVariablesOfItsEnvironment) {
  // The lookup ignores case: Answer is found as %ANSWER%. PATH is not in this environment, so
  // %PATH% stays literal.
  const CmdEnvironment environment = {{"Answer", "42"}};
  EXPECT_EQ(ParseCmdLine("prog %ANSWER% %PATH%", environment).arguments, (Args{"42", "%PATH%"}));
}

}  // namespace
}  // namespace qlx::testing
